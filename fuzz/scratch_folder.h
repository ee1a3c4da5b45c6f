// A private scratch folder for the file-based fuzz targets, made once per process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kit::fuzz {

const std::string& scratch_folder();
// Writes the bytes to scratch_folder()/name and returns the path.
std::string put_scratch_file(const std::string& name, const uint8_t* data, size_t size);
// Removes every file of the scratch folder (not the folder itself).
void clear_scratch_folder();

}  // namespace kit::fuzz
