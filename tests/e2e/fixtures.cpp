/*
 * Builds the files scenarios put beside the program: JPEG images from the shared test image
 * generator, list files from the core list file writer, and a folder table. WriteImageList ties
 * these together. It writes each image through ProgramUnderTest, then a compressed lista.bin of
 * their full paths in the given order.
 */
#include "fixtures.h"

#include "core/listfile/folder_table_file.h"
#include "core/listfile/list_writer.h"
#include "test_images.h"
#include "text.h"

namespace rotapix::e2e {

std::string PhotoJpeg(int width, int height, unsigned seed, bool grey) {
    return test_images::EncodeJpeg(test_images::PhotoLike(
        width, height, seed, grey ? core::imaging::PixelFormat::Grey8 : core::imaging::PixelFormat::Bgr24));
}

std::string UndecodableJpeg(int width, int height, unsigned seed) {
    // Starts from a colour photo of the same size and seed.
    return test_images::Undecodable(PhotoJpeg(width, height, seed));
}

std::string ListFileOf(const std::vector<std::wstring>& paths, bool compressed) {
    core::listfile::ListFile list;
    for (const std::wstring& path : paths) {
        core::listfile::ListItem item;
        // Items store UTF-8, narrowed from the wide paths given.
        item.SetPathUtf8(Narrow(path));
        list.items.push_back(item);
    }
    return core::listfile::WriteListFile(list, compressed);
}

std::vector<std::wstring> WriteImageList(const ProgramUnderTest& app, const std::vector<FixtureImage>& images) {
    std::vector<std::wstring> paths;
    for (const FixtureImage& image : images) {
        app.WriteFile(image.name, image.bytes);
        paths.push_back(app.Path(image.name));
    }
    // Written after the images, so every listed path already exists.
    app.WriteFile("lista.bin", ListFileOf(paths, true));
    return paths;
}

std::string FolderTableOf(const std::string& folder, int count) {
    core::listfile::TableContent table;
    table.cells.resize(6);
    // The count goes into two cells, one of them in the row holding the folder name.
    table.At(2, 0).text = std::to_string(count);
    table.At(0, 1) = {"", true, true};
    table.At(1, 1).text = folder;
    table.At(2, 1).text = std::to_string(count);
    return core::listfile::WriteFolderTableFile(table, 0);
}

}  // namespace rotapix::e2e
