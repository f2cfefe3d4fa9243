// A whole file's bytes, read with the C library's stdio: the page's build
// leaves C++'s file and string streams (and the locales they bring, a tenth
// of its code) out of its download.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

enum class FileRead { Read, Unreadable, TooLarge };

// Reads the file at `path` into `bytes`; a file larger than `most` bytes is
// refused before it is read. Read to its end in pieces, as a stream reads: a
// folder (whose size the system may give as the largest there is) or a
// device reads as unreadable, not as a size to make room for.
inline FileRead readFileBytes(const std::string& path, std::string& bytes, std::uint64_t most = UINT64_MAX) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FileRead::Unreadable;
    bytes.clear();
    FileRead result = FileRead::Read;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size >= 0 && std::uint64_t(size) > most) result = FileRead::TooLarge;
        if (std::fseek(file, 0, SEEK_SET) != 0) result = FileRead::Unreadable;
    }
    char piece[16384];
    while (result == FileRead::Read) {
        const size_t got = std::fread(piece, 1, sizeof piece, file);
        if (bytes.size() + got > most) {
            result = FileRead::TooLarge;
        } else {
            bytes.append(piece, got);
            if (got < sizeof piece) {
                if (std::ferror(file)) result = FileRead::Unreadable;
                break;
            }
        }
    }
    std::fclose(file);
    return result;
}

}  // namespace engine
