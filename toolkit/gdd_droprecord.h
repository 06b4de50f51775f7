/* The record a drag carries between drop targets: six 32-bit words whose meaning belongs to the
 * application, sent as 24 bytes in memory order under one data type. Usable from C and C++. */
#ifndef RAVLIN_GDD_DROPRECORD_H
#define RAVLIN_GDD_DROPRECORD_H

#include <stdint.h>

typedef struct GDD_DROP_INFO {
    uint32_t words[6];
} GDD_DROP_INFO;

#ifdef __cplusplus
#include <cstddef>

/// The one data type a drag offers.
inline constexpr char gdd_DropDataType[] = "Ravlin::DragDropObject";
/// The size of the record on the wire.
inline constexpr std::size_t gdd_DropRecordSize = 24;

/// Fills `bytes` (gdd_DropRecordSize of them) with the six words in memory order (little-endian).
void gdd_EncodeDropRecord(const GDD_DROP_INFO& info, unsigned char* bytes);
/// Reads a received record: false, with `info` untouched, unless exactly gdd_DropRecordSize bytes came.
bool gdd_DecodeDropRecord(const void* data, std::size_t size, GDD_DROP_INFO& info);
#endif

#endif /* RAVLIN_GDD_DROPRECORD_H */
