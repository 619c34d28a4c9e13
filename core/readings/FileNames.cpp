#include "core/readings/FileNames.h"

#include <algorithm>

namespace parsiva {

namespace {
constexpr std::size_t MaxFileNameBytes = 255;
constexpr std::string_view RefusedCharacters = "/\\:*?\"<>|";
} // namespace

std::string NameWithExtension(std::string_view name, std::string_view extension) {
    std::string ending = ".";
    ending += extension;
    std::string written(name);
    if (!written.ends_with(ending))
        written += ending;
    return written;
}

std::optional<std::string> FileNameOfPerson(std::string_view name, std::string_view extension) {
    if (name.empty() || name.front() == '.' || name.back() == '.' || name.back() == ' ')
        return std::nullopt;
    const bool refused = std::any_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7F || RefusedCharacters.find(c) != std::string_view::npos;
    });
    if (refused)
        return std::nullopt;
    std::string fileName = NameWithExtension(name, extension);
    if (fileName.size() > MaxFileNameBytes)
        return std::nullopt;
    return fileName;
}

} // namespace parsiva
