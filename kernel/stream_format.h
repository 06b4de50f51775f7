// The fixed numbers of the object-stream file format: magic, section tags, manager operations and
// error codes. Shared by the stream and by tools that read its files.
#pragma once

#include <cstdint>

/// The eight magic bytes at offset 0 (no terminator).
inline constexpr char Ondrel_StreamMagic[8] = {'B', 'Z', '_', 'U', 'O', '-', 'R', 'F'};
/// The flag word's only meaningful bit: the writer's byte order.
inline constexpr std::uint32_t Ondrel_StreamOrderBit = 1;
/// Longest string a file may hold (2 to the power 28 bytes).
inline constexpr std::int64_t Ondrel_StreamMaxString = std::int64_t{1} << 28;
/// Bytes of an object record's header: size, type identity, object identity, version, data size.
inline constexpr int Ondrel_StreamRecordHeader = 20;
/// Deepest nesting of object records a reader follows, so a malicious file cannot exhaust the stack.
inline constexpr int Ondrel_StreamMaxDepth = 1000;

/// Section tags: each is followed by a DWORD size and that many bytes.
enum t_StreamTag : std::uint32_t {
    Ondrel_tagEnd = 0,
    Ondrel_tagObjects = 1,
    Ondrel_tagTypeTree = 2,
    Ondrel_tagResources = 3,
};

/// Operations of a stream manager function.
enum t_StreamOperation : int {
    Ondrel_smInit = 1,
    Ondrel_smVersion = 2,
    Ondrel_smSave = 3,
    Ondrel_smCreate = 4,
    Ondrel_smLoad = 5,
    Ondrel_smLink = 6,
};

/// Error codes. The second hexadecimal digit from the right names the area (1 header, 2 writing,
/// 3 reading and the type tree, 5 reading objects and resources, 6 writing objects, 7 writing
/// resources); the low byte names the kind: 0x00 a foreign exception re-thrown, 0x0A a caught stream
/// error wrapped, 0x0C and 0x0D warnings.
enum t_StreamError : int {
    Ondrel_seOpen = 1,
    Ondrel_seClassID = 261,
    Ondrel_seMagic = 263,
    Ondrel_seStringLength = 267,
    Ondrel_seFlags = 272,
    Ondrel_seWriteNoFile = 513,
    Ondrel_seWriteFailed = 514,
    Ondrel_seStringTooLong = 523,
    Ondrel_seReadNoFile = 769,
    Ondrel_seShortRead = 770,
    Ondrel_seTypeCount = 772,
    Ondrel_seTypeUnknown = 773,
    Ondrel_seTypeTreeSize = 777,
    Ondrel_seTypeTreeException = 778,
    Ondrel_seTypeBranchEmpty = 780,
    Ondrel_seSecondSection = 781,
    Ondrel_seSectionMissing = 782,
    Ondrel_seReadForeign = 1280,
    Ondrel_seReadNoManager = 1283,
    Ondrel_seRecordHeader = 1284,
    Ondrel_seTypeUnresolved = 1285,
    Ondrel_seNoIdentity = 1286,
    Ondrel_seWrongType = 1287,
    Ondrel_seObjectSize = 1289,
    Ondrel_seLoadException = 1290,
    Ondrel_seNoData = 1292,
    Ondrel_seSecondResources = 1293,
    Ondrel_seResourcesMissing = 1294,
    Ondrel_seNegativeCount = 1296,
    Ondrel_seWriteForeign = 1536,
    Ondrel_seWriteNoManager = 1539,
    Ondrel_seNoType = 1541,
    Ondrel_seSaveSize = 1545,
    Ondrel_seSaveException = 1546,
    Ondrel_seSaveEmpty = 1548,
    Ondrel_seVersionException = 1551,
    Ondrel_seResourceSize = 1801,
    Ondrel_seResourceException = 1802,
};
