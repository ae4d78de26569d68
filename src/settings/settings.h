#pragma once
// The settings file nzt.ini directly in the user's configuration folder
// ($XDG_CONFIG_HOME, by default $HOME/.config). Sections, keys and values are
// GBK bytes, compared byte for byte. Every call builds the path and reads the
// file afresh; nothing is cached.
#include <string>

namespace settings {

// The user's configuration folder, without a trailing slash.
std::string config_home();
std::string ini_path();

// "" when the file, the section or the key is missing or cannot be read.
std::string read_value(const std::string& section, const std::string& key);

// Creates the folder, the file, the section and the key as needed and keeps
// every other line as it was. The file is replaced in one step, so it is never
// left half written. Texts holding a line break (and keys holding "=") would
// break the file apart and are not written. Failures are not reported.
void write_value(const std::string& section, const std::string& key, const std::string& value);

}  // namespace settings
