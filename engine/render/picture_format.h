// Screenshots are written as their file name says: .png, or .jpg and .jpeg
// (any case). A name of another kind is no picture the engine writes.
#pragma once
#include <cctype>
#include <string>

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

inline PictureFormat pictureFormatOf(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return PictureFormat::Unknown;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "png") return PictureFormat::Png;
    if (ext == "jpg" || ext == "jpeg") return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

}  // namespace engine
