#pragma once
// A term source a hundred times the size of the real one (264,800 terms in
// the 15 child categories), with texts of the real ones' length.

#include <filesystem>

inline constexpr int kSyntheticTermCount = 264800;

// Writes categories.tsv and terms/<Classid>.tsv under folder.
void WriteSyntheticSource(const std::filesystem::path& folder, int termCount = kSyntheticTermCount);
