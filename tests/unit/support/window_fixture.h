#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/listfile/list_writer.h"
#include "platform/fake/fake_platform.h"
#include "shell/main_window.h"
#include "test_images.h"

namespace rotapix {

// Both windows over fakes, with a program folder that may hold a list of
// photo-like JPEGs.
class WindowFixture : public testing::Test {
protected:
    const std::string folder = "C:\\Rotapix\\";
    platform::fake::FakePlatform fake;
    shell::TRotapix1 window{fake.platform};
    ui::Form& companion = window.hintForm;

    static std::string Image(int i) { return "C:\\img\\" + std::to_string(i) + ".jpg"; }
    std::string& File(const std::string& name) { return fake.files.files[folder + name]; }

    // JPEGs of these sizes and "lista.bin" listing them in order.
    void WriteList(const std::vector<std::pair<int, int>>& sizes) {
        core::listfile::ListFile list;
        for (size_t i = 0; i < sizes.size(); ++i) {
            fake.files.files[Image(int(i))] =
                test_images::EncodeJpeg(test_images::PhotoLike(sizes[i].first, sizes[i].second, uint32_t(i + 1)));
            core::listfile::ListItem item;
            item.SetPathUtf8(Image(int(i)));
            list.items.push_back(item);
        }
        File("lista.bin") = core::listfile::WriteListFile(list, true);
    }
    void WriteList(int count) { WriteList(std::vector<std::pair<int, int>>(size_t(count), {32, 24})); }

    // The start-up with these settings lines; none: no settings file at all.
    void Start(const std::string& settings = {}) {
        if (!settings.empty()) File("Rotapix.ini") = "[Beallitasok]\r\n" + settings;
        window.FormCreate();
        window.Get<ui::Timer>("StartTimer1").Fire();
    }
};

}  // namespace rotapix
