#pragma once

#include <string>
#include <vector>

#include "program_under_test.h"

namespace rotapix::e2e {

// A photo-like JPEG of the given size, made with libjpeg here.
std::string PhotoJpeg(int width, int height, unsigned seed, bool grey = false);
// The same photo with a header that passes the JPEG test, but no image the
// decoder can make.
std::string UndecodableJpeg(int width, int height, unsigned seed);

// Writes the images into the program's folder and "lista.bin" listing them
// in that order; returns their full paths.
struct FixtureImage {
    std::string name;
    std::string bytes;
};
std::vector<std::wstring> WriteImageList(const ProgramUnderTest& app, const std::vector<FixtureImage>& images);

// "lista.bin" of these paths, compressed or not.
std::string ListFileOf(const std::vector<std::wstring>& paths, bool compressed);

// "listak.bin" of one watched (checked) folder holding `count` images.
std::string FolderTableOf(const std::string& folder, int count);

}  // namespace rotapix::e2e
