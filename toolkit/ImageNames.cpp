/*
 * Formats numbered image names and gathers them into frame lists, one name a frame.
 */
#include "toolkit/ImageNames.h"

#include <cstdio>

std::string numberedImage(const char* pattern, int a, int b) {
    char name[160];
    // Cuts a name longer than 159 characters.
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

std::vector<std::string> frameList(const char* pattern, int first, int last) {
    std::vector<std::string> list;
    const int step = first <= last ? 1 : -1;
    // Stops one step past `last`, so it is included: 3 to 1 gives 3, 2, 1.
    for (int i = first; i != last + step; i += step) list.push_back(numberedImage(pattern, i));
    return list;
}

std::vector<std::string> frameList(const char* pattern, std::initializer_list<int> numbers) {
    std::vector<std::string> list;
    for (int i : numbers) list.push_back(numberedImage(pattern, i));
    return list;
}
