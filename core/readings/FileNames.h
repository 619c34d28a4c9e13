#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parsiva {

// The name a save really writes: the chosen name when it ends in a dot and the extension (lower
// case, as given), else the chosen name with them added. So "Mr. Smith" and "notes.PDF" gain the
// ending too, where a dialog would add it only to a name without any dot.
std::string NameWithExtension(std::string_view name, std::string_view extension);

// A file name made of a person's name and the extension, where the name makes one on any desktop:
// none for an empty name, one with a control character or one of / \ : * ? " < > |, one that
// starts with a dot (a hidden file) or ends in a dot or a space, or one too long for a file
// name (255 bytes) once the extension is added. The name is UTF-8.
std::optional<std::string> FileNameOfPerson(std::string_view name, std::string_view extension);

} // namespace parsiva
