#pragma once
#include <filesystem>

// A file or folder on disk.
using IDFile = std::filesystem::path;
