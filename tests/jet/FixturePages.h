#pragma once
// Pages of the real Access and Jet files in the shared fixtures, for
// comparing ours with theirs. Tests skip when the fixtures are absent.

#include "JetBytes.h"

#include <filesystem>
#include <vector>

std::filesystem::path FixturePath(const char* name);

std::vector<jet::Page> ReadPages(const std::filesystem::path& path);

// Jet leaves some TDEF bytes as whatever was in memory: the fixed-offset
// field of variable columns, the order byte of unused index column slots and
// the four bytes after an index's root page. Clears them.
void ClearUninitialisedBytes(jet::Page& tdef);
