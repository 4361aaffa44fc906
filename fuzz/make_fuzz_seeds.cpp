// Writes the seed folders of the fuzz targets: small valid inputs of every
// kind each reader meets. Usage: make_fuzz_seeds <seeds folder>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/command_payload.h"
#include "core/imaging/bmp_encoder.h"
#include "core/listfile/component_stream.h"
#include "core/listfile/folder_table_file.h"
#include "core/listfile/list_writer.h"
#include "core/listfile/play_order_file.h"
#include "core/listfile/program_list_file.h"
#include "pe_images.h"
#include "test_images.h"

using namespace rotapix::core::listfile;
using rotapix::core::imaging::EncodeBmp24;
using rotapix::core::imaging::Image;

namespace {

// Write failures are silent, and the parent folder must already exist.
void Save(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A 3 x 2 thumbnail of a 300 x 200 source. The rows are RowBytes for the format's bits times the
// height, all 0x5A; a palette is added only for kPalette8, and alpha rows at 8 bits per pixel only
// when alpha is asked for.
Thumbnail Tiny(uint8_t format, bool alpha) {
    Thumbnail t;
    t.sourceWidth = 300;
    t.sourceHeight = 200;
    t.width = 3;
    t.height = 2;
    t.pixelFormat = format;
    t.bitsPerPixel = BitsForPixelFormat(format);
    t.rows.assign(RowBytes(t.width, t.bitsPerPixel) * t.height, 0x5A);
    if (format == kPalette8) t.palette.assign(kPaletteBytes, 0x33);
    t.hasAlpha = alpha;
    if (alpha) t.alphaRows.assign(RowBytes(t.width, 8) * t.height, 0x80);
    return t;
}

// As the program saves it: a band under each cell, info captions on a
// filled yellow band.
ListFile Sample(bool everyFormat) {
    ListFile list;
    list.bottomBand = 16;
    list.thumbnails.push_back(Tiny(kColour24, false));
    list.thumbnails.push_back(Tiny(kGrey8, false));
    if (everyFormat) {
        list.thumbnails.push_back(Tiny(kPalette8, false));
        list.thumbnails.push_back(Tiny(kBlackWhite1, true));
    }
    // Each item's thumbnail index is its position, except the second (the non-ASCII name), which
    // gets -1 and so no info caption.
    const char16_t* names[] = {u"a.jpg", u"\u00e9\u65e5.jpg", u"c.jpg"};
    for (int i = 0; i < 3; ++i) {
        ListItem item;
        item.path = std::u16string(u"C:\\p\\") + names[i];
        item.bottom.text = names[i];
        item.thumbnailIndex = i == 1 ? -1 : i;
        if (item.thumbnailIndex >= 0) {
            item.info.text = u"300 x 200 x 24 - 0";
            item.info.background = kColourYellow;
            item.info.transparent = 0;
        }
        list.items.push_back(item);
    }
    return list;
}

// Older versions, built field by field: no bands before 3, no store kind or
// parameters flag before 4, single-byte paths in 1.
class Old {
public:
    // The header is laid out field by field: the length-prefixed signature, the version byte, a
    // zero, two 32-bit values, and two more from version 3 on. Then come the length-prefixed class
    // name, a flag byte, a zero int and a zero byte.
    explicit Old(int version) : version_(version) {
        I32(13);
        bytes_ += "MVIEWSNAPSHOT";
        bytes_ += static_cast<char>(version);
        bytes_ += '\0';
        I32(150);
        I32(150);
        if (version >= 3) {
            I32(0);
            I32(17);
        }
        Text32("VIRTUALIMAGELIST");
        bytes_ += '\1';
        I32(0);
        bytes_ += '\0';
    }
    // Writes the count, then for each path a version 1 byte string or, later, a character count
    // followed by each char widened to two bytes with a zero high byte. Three caption blocks
    // follow, with place values 0, 2 and 1.
    std::string Items(const std::vector<std::string>& paths) {
        I32(static_cast<int32_t>(paths.size()));
        for (const std::string& path : paths) {
            I32(-1);
            I32(0xFFFFFF);
            if (version_ == 1) {
                Text32(path);
            } else {
                I32(static_cast<int32_t>(path.size()));
                for (char c : path) bytes_ += std::string{c, '\0'};
            }
            I32(-1);
            I32(0);
            for (char place : {0, 2, 1}) {
                bytes_ += '\1';
                I32(0);
                bytes_ += '\1';
                I32(0);
                I32(-11);
                Text32("Tahoma");
                bytes_ += std::string{'\0', '\0'};
                I32(0xFFFFFF);
                bytes_ += std::string{'\1', place, '\1'};
            }
        }
        return bytes_;
    }

private:
    // Little-endian, low byte first: 150 becomes 96 00 00 00 and -1 becomes FF FF FF FF.
    void I32(int32_t v) {
        for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(static_cast<uint32_t>(v) >> shift);
    }
    // A 32-bit byte count, then the raw bytes with no terminator.
    void Text32(const std::string& text) {
        I32(static_cast<int32_t>(text.size()));
        bytes_ += text;
    }
    int version_;
    std::string bytes_;
};

// A folder table as the program saves it: the header, and a row for each
// folder with its check box.
TableContent Table(const std::vector<std::string>& folders) {
    // The header row is 22 high and every other row 20. The header's third cell holds 12 per
    // folder (two folders give "24"), and each folder row holds "12". The first column's third
    // value alternates, starting true.
    TableContent table;
    table.columnWidths = {26, 303, 60};
    table.cells.resize((folders.size() + 1) * TableContent::kColumns);
    table.rowHeights.assign(folders.size() + 1, 20);
    table.rowHeights[0] = 22;
    table.At(1, 0).text = "Folder";
    table.At(2, 0).text = std::to_string(folders.size() * 12);
    for (size_t i = 0; i < folders.size(); ++i) {
        const int row = static_cast<int>(i + 1);
        table.At(0, row) = {"", true, i % 2 == 0};
        table.At(1, row).text = folders[i];
        table.At(2, row).text = "12";
    }
    return table;
}

// Tags the program never writes but a reader meets in older files: a text
// in the code page, a long text, a number and a set.
std::string OtherTags() {
    // A RecordWriter record declares a grid of 3 columns and 1 row, then three cell records are
    // built by hand. The lambda writes each property as a one-byte name length, the name, one tag
    // byte and the payload. Each record ends with two zero bytes.
    std::string bytes;
    RecordWriter out(bytes);
    out.Begin("TGridPropIO");
    out.Integer("ColCount", 3);
    out.Integer("RowCount", 1);
    out.End();
    const auto property = [&](const std::string& name, char tag, const std::string& payload) {
        bytes += static_cast<char>(name.size()) + name + tag + payload;
    };
    for (int column = 0; column < 3; ++column) {
        bytes += "TPF0\x0bTGridCellIO";
        bytes += '\0';
        property("Col", '\x02', std::string(1, static_cast<char>(column)));
        property("Row", '\x02', std::string(1, '\0'));
        if (column == 0) property("Cell", '\x06', "\x05K\xe9pek");
        // The explicit length of 7 keeps the embedded zero bytes of the four-byte length prefix.
        if (column == 1) property("Cell", '\x0c', std::string("\x03\0\0\0abc", 7));
        property("Value", '\x05', std::string(10, '\0'));
        property("Style", '\x0b', std::string(1, '\x06') + "fsBold" + std::string(1, '\0'));
        property("HasProp", '\x08', "");
        bytes += std::string(2, '\0');
    }
    return bytes;
}

// Flat mid-grey pictures with a comment: the smallest files of each kind.
std::string Jpeg(int width, int height, int components, bool progressive) {
    // Quality 50 with a comment marker. Every line is the same buffer of 128s, width * components
    // bytes long, so the callback ignores its line index.
    rotapix::test_images::JpegSettings settings(50, progressive);
    settings.markers.emplace_back(JPEG_COM, "seed");
    const std::vector<uint8_t> row(static_cast<size_t>(width * components), 128);
    return rotapix::test_images::EncodeJpegRows(width, height, components, settings, [&](int) { return row.data(); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <seeds folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string lists = root + "/list_file_fuzzer/";
    // The list seeds are an empty list, the sample stored and compressed, every thumbnail format,
    // and files of versions 1, 2 and 3.
    Save(lists + "empty_v4.bin", WriteListFile(ListFile{}, false));
    Save(lists + "sample_v4.bin", WriteListFile(Sample(false), false));
    Save(lists + "sample_v4_compressed.bin", WriteListFile(Sample(false), true));
    Save(lists + "every_format_v4.bin", WriteListFile(Sample(true), false));
    Save(lists + "v1.bin", Old(1).Items({"C:\\k\xe9p.jpg", "C:\\b.jpg"}));
    Save(lists + "v2.bin", Old(2).Items({"C:\\a.jpg"}));
    Save(lists + "v3.bin", Old(3).Items({"C:\\a.jpg", "D:\\b.jpg"}));

    const std::string orders = root + "/play_order_fuzzer/";
    Save(orders + "crlf.txt", WritePlayOrder({"2", "0", "3", "1"}));
    // Beside the writer's own output, these seeds cover bare LF endings and a last line with no
    // ending.
    Save(orders + "lf.txt", "1\n0\n");
    Save(orders + "cut.txt", "10\r\n4");

    const std::string programs = root + "/program_list_fuzzer/";
    Save(programs + "crlf.txt", WriteProgramList({"GAME.EXE", "J\xc1T\xc9K.EXE"}));
    Save(programs + "mixed.txt", "A.EXE\n\nB.EXE\rC.EXE");
    const std::string tables = root + "/folder_table_fuzzer/";
    std::filesystem::create_directories(tables);
    Save(tables + "empty.bin", WriteFolderTableFile(Table({}), 0));
    Save(tables + "two_folders.bin", WriteFolderTableFile(Table({"C:\\Pics\\", "D:\\K\xC3\xA9pek\\"}), 0x1234));
    Save(tables + "wide_text.bin", WriteFolderTableFile(Table({"C:\\\xE6\x97\xA5\xE6\x9C\xAC\\"}), 0));
    Save(tables + "other_tags.bin", OtherTags());

    const std::string jpegs = root + "/jpeg_check_fuzzer/";
    const std::string colour = Jpeg(16, 8, 3, false);
    Save(jpegs + "colour.jpg", colour);
    Save(jpegs + "grey.jpg", Jpeg(8, 8, 1, false));
    Save(jpegs + "progressive.jpg", Jpeg(16, 16, 3, true));
    // The first half of the colour JPEG, so the tester meets a file that stops early.
    Save(jpegs + "cut.jpg", colour.substr(0, colour.size() / 2));

    // The first byte of each picks style, filter and workers (see the fuzzer).
    const std::string images = root + "/image_decode_fuzzer/";
    std::filesystem::create_directories(images);
    const Image photo = rotapix::test_images::PhotoLike(24, 18, 3);
    // The prefix byte is decoded as in the image fuzzer: style = byte % 6, filter = byte / 6 % 15,
    // workers = 1 + (byte >> 7). 0x05 gives style 5, filter 0 and one worker; 0x8f (143) gives
    // style 5, filter 23 % 15 = 8 and two workers.
    Save(images + "colour.jpg", "\x05" + rotapix::test_images::EncodeJpeg(photo));
    Save(images + "progressive.jpg", "\x8f" + rotapix::test_images::EncodeJpeg(photo, {80, true}));
    Save(images + "grey.jpg", "\x1d" + Jpeg(8, 8, 1, false));
    // An 8 x 8 picture at four bytes per pixel, all 0x80.
    std::vector<uint8_t> cmyk(static_cast<size_t>(8) * 8 * 4, 0x80);
    Save(images + "cmyk.jpg", "\x45" + rotapix::test_images::EncodeCmykJpeg(8, 8, cmyk, true));
    Save(images + "bitmap.bmp", "\x3b" + EncodeBmp24(photo));
    // Only the first 200 bytes of the bitmap, so reading stops partway through.
    Save(images + "cut.bmp", "\x04" + EncodeBmp24(photo).substr(0, 200));

    const std::string commands = root + "/command_payload_fuzzer/";
    std::filesystem::create_directories(commands);
    // The encoder's exact output for each command, which the payload fuzzer requires to round-trip
    // byte for byte.
    Save(commands + "change.bin", rotapix::core::EncodeCommandPayload(rotapix::core::RunningCopyCommand::Change));
    Save(commands + "exit.bin", rotapix::core::EncodeCommandPayload(rotapix::core::RunningCopyCommand::Exit));

    const std::string executables = root + "/executable_check_fuzzer/";
    std::filesystem::create_directories(executables);
    // One image per machine type named in the file, a DLL built with the extra second argument,
    // and one image carrying a version resource.
    Save(executables + "i386.exe", rotapix::test_pe::Image(0x014C));
    Save(executables + "amd64.exe", rotapix::test_pe::Image(0x8664));
    Save(executables + "dll.dll", rotapix::test_pe::Image(0x014C, 0x2102));
    Save(executables + "versioned.exe",
         rotapix::test_pe::WithVersionResource(0x014C, rotapix::test_pe::VersionInfo("2026.1.2.3")));
    return 0;
}
