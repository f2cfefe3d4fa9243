// A whole file's bytes, read with the C library's stdio: the page's build
// leaves C++'s file and string streams (and the locales they bring, a tenth
// of its code) out of its download.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

enum class FileRead { Read, Unreadable, TooLarge };

// Reads the regular file at `path` into `bytes` at once; one larger than
// `most` bytes is refused before it is read. A folder or a device reads as
// unreadable (the size the system gives a folder may be the largest there is).
inline FileRead readFileBytes(const std::string& path, std::string& bytes, std::uint64_t most = UINT64_MAX) {
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FileRead::Unreadable;
    FileRead result = FileRead::Unreadable;
    struct stat about {};
    if (fstat(fileno(file), &about) == 0 && S_ISREG(about.st_mode)) {
        if (std::uint64_t(about.st_size) > most) {
            result = FileRead::TooLarge;
        } else {
            bytes.resize(size_t(about.st_size));
            if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) result = FileRead::Read;
            else bytes.clear();
        }
    }
    std::fclose(file);
    return result;
}

}  // namespace engine
