#include <Ondrel/utility.h>

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

void Swap(int& a, int& b) {
    const int t = a;
    a = b;
    b = t;
}

int Round(double x) {
    const double floor = std::floor(x);
    return int(floor) + (x - floor >= 0.5 ? 1 : 0);
}

namespace {

unsigned char Folded(char c) {
    // The locale's upper-casing of the byte; passing it as unsigned keeps the call defined for bytes
    // above 127 and gives the C library's result for them.
    return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

int CompareStrings(const std::string& a, const std::string& b, bool caseSensitive) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    if (caseSensitive) {
        // memcmp compares as unsigned bytes, exactly the case-sensitive rule.
        if (const int r = std::memcmp(a.data(), b.data(), common))
            return r > 0 ? 1 : -1;
    } else {
        for (std::size_t i = 0; i < common; ++i) {
            const unsigned char x = Folded(a[i]);
            const unsigned char y = Folded(b[i]);
            if (x != y)
                return x > y ? 1 : -1;
        }
    }
    if (a.size() == b.size())
        return 0;
    return a.size() > b.size() ? 1 : -1;
}

std::string FormatStr(const char* format, ...) {
    if (!format)
        return {};
    char stackBuffer[4096];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string result;
    if (length > 0 && std::size_t(length) < sizeof stackBuffer) {
        result.assign(stackBuffer, std::size_t(length));
    } else if (length > 0) {
        // Longer than the first buffer: format again into one that fits exactly.
        result.resize(std::size_t(length));
        std::vsnprintf(result.data(), result.size() + 1, format, again);
    }
    va_end(again);
    return result;
}
