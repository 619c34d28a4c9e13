/*
 * Turns a chosen name into the file name a save writes, and checks a person's name before it
 * becomes one. FileNameOfPerson first refuses names with bad edges or characters, then builds the
 * name through NameWithExtension, and only then checks its length.
 */
#include "core/readings/FileNames.h"

#include <algorithm>

namespace parsiva {

namespace {
constexpr std::size_t MaxFileNameBytes = 255;
constexpr std::string_view RefusedCharacters = "/\\:*?\"<>|";
} // namespace

std::string NameWithExtension(std::string_view name, std::string_view extension) {
    const auto sameLetter = [](char a, char b) {
        // Only ASCII A to Z fold to lower case, so bytes of other UTF-8 letters compare exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    };
    std::string_view stem = name;
    const std::size_t ending = extension.size() + 1;
    // With "pdf", ending is 4: "notes.PDF" has a dot at index 5 and "PDF" matches, so the stem is
    // "notes". The name must be longer than the ending, so ".pdf" keeps its stem.
    if (stem.size() > ending && stem[stem.size() - ending] == '.' &&
        std::equal(extension.begin(), extension.end(), stem.end() - extension.size(), sameLetter))
        stem.remove_suffix(ending);
    else if (stem.ends_with('.'))
        stem.remove_suffix(1);
    std::string written(stem);
    written += '.';
    written += extension;
    return written;
}

std::optional<std::string> FileNameOfPerson(std::string_view name, std::string_view extension) {
    if (name.empty() || name.front() == '.' || name.back() == '.' || name.back() == ' ')
        return std::nullopt;
    const bool refused = std::any_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        // Compared unsigned, so UTF-8 bytes of 0x80 and above pass, while control bytes and DEL
        // are refused.
        return code < 0x20 || code == 0x7F || RefusedCharacters.find(c) != std::string_view::npos;
    });
    if (refused)
        return std::nullopt;
    std::string fileName = NameWithExtension(name, extension);
    // Counts bytes with the extension added, not characters.
    if (fileName.size() > MaxFileNameBytes)
        return std::nullopt;
    return fileName;
}

} // namespace parsiva
