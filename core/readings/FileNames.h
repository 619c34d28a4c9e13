#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parsiva {

// The name a save really writes, the same rule for every kind of file: the chosen name ending
// in "." and the extension as given (lower case). An ending that differs only in case is mended
// ("notes.PDF" -> "notes.pdf"), a lone dot at the end takes the extension after it, and any other
// name gets it added, one with a dot of its own too ("Mr. Smith" -> "Mr. Smith.pdf"), where a
// dialog would add it only to a name without any dot.
std::string NameWithExtension(std::string_view name, std::string_view extension);

// A file name made of a person's name and the extension, where the name makes one on any desktop:
// none for an empty name, one with a control character or one of / \ : * ? " < > |, one that
// starts with a dot (a hidden file) or ends in a dot or a space, or one too long for a file
// name (255 bytes) once the extension is added. The name is UTF-8.
std::optional<std::string> FileNameOfPerson(std::string_view name, std::string_view extension);

} // namespace parsiva
