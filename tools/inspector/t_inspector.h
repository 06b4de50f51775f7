// Prints the structure of an object-stream file: header, sections, type tree, records and resources.
#pragma once

#include "t_inspectcursor.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class t_Inspector {
public:
    t_Inspector(const std::vector<unsigned char>& bytes, std::ostream& out) : i_cursor(bytes), i_out(out) {}

    /// Prints everything it can read; throws t_InspectError where the file stops making sense.
    void Run();

private:
    struct t_Section {
        std::uint32_t tag;
        std::size_t offset; // of the tag
        std::uint32_t size;
    };

    void Header();
    void LearnTypeNames();
    void Objects(const t_Section& section);
    void Record(std::size_t start, std::size_t limit, int depth);
    void TypeTree(const t_Section& section, bool print);
    void TypeBranch(std::size_t end, int depth, bool print);
    void Resources(const t_Section& section);
    std::string TypeName(std::uint32_t identity) const;
    std::string Indent(int depth) const { return std::string(2 * depth, ' '); }

    t_InspectCursor i_cursor;
    std::ostream& i_out;
    std::map<std::uint32_t, std::string> i_typeNames;
};
