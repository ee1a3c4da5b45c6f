// Writers of ROM descriptions for the user to edit: the commented sample, and a
// description that lists every file of a folder.
#pragma once
#include <optional>
#include <string>

namespace dravik {

// The explanatory comment block both descriptions begin with (21 lines), UTF-8, LF.
std::string faf_header_block();

// The whole sample description as written to disk (GBK, CR LF).
std::string sample_description_text();

// The folder description (GBK, CR LF) for the regular files of folder, in byte order
// of their names, leaving out skip_path (the description's own file) when it lies
// there. Files whose path a description cannot hold are left out and reported.
// nullopt (and a message with the system's reason) when the folder cannot be listed.
std::optional<std::string> folder_description_text(const std::string& folder,
                                                   const std::string& skip_path);

// Both ask before replacing an existing file, write it whole or not at all, and start
// the editor on it. True when the file was written; a failed write shows a message
// that names the file, the failed step and the system's reason.
bool write_sample_description(const std::string& path);
bool write_folder_description(const std::string& folder_path, const std::string& path);

}  // namespace dravik
