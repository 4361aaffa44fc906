#pragma once

#include <functional>
#include <string>

#include "base/event_log.h"
#include "base/ui_language.h"
#include "library/applied_image.h"
#include "library/folder_table.h"
#include "library/full_window_picture.h"
#include "library/image_list.h"
#include "library/next_image_preview.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/shell_integration.h"
#include "platform/working_set.h"
#include "ui/control.h"

namespace rotapix::library {

struct ListViewControls {
    // Its input is off while a file is deleted.
    ui::Control& mainWindow;
    ui::Control& Label12;
};

// The images page around the thumbnail view `iemv1`: selecting an item
// (its preview and new size), the path under the pointer, the big preview
// `Nagykep1`, deleting the selected file, emptying the list, shuffling, and
// the double-click shortcuts of the image information panel.
class ListView {
public:
    ListView(const ListViewControls& controls, ImageList& list, FolderTable& table, NextImagePreview& preview,
             FullWindowPicture& fullWindow, const AppliedImage& applied, platform::FileSystem& files,
             platform::Display& display, platform::Dialogs& dialogs, platform::WorkingSet& workingSet,
             platform::ShellIntegration& shell, base::EventLog& log, const base::UiLanguage& language);

    // The item's name and preview, and the size the placement style will
    // give it; an item that fails the JPEG test changes only the count and
    // the name.
    void iemv1ImageSelect(int position);
    void iemv1MouseMove(int x, int y);
    // Slides the image being applied in over the whole window, or takes the
    // preview away when it shows.
    void iemv1DblClick(const std::string& currentImagePath);
    void iemv1AllDisplayed(ui::Control& sender);
    // Deletes the selected item's file after the user confirms; nothing
    // without a selection.
    void DeleteImage1Click(ui::Control& sender);
    void RemoveAllClick(ui::Control& sender);
    void Keveres1Click(ui::Control& sender);
    void TEImageDblClick(ui::Control& sender) { Edit1iDblClick(sender); }
    void Edit1iDblClick(ui::Control& sender);
    void Edit2iDblClick(ui::Control& sender);
    void KovImage1DblClick(int nextImageIndex);
    void EditDblClick(ui::Control& sender);

    // The selected item is the image the big preview shows until the next
    // change.
    std::function<void(const std::string& path)> onCurrentImageChosen;
    std::function<void(ui::Control& sender)> onSelectionStep;
    std::function<void()> onShuffle;
    // A delete is running: the taskbar's delete button waits for its end.
    std::function<void(bool running)> onDeleteRunning;

private:
    // Selects the position shown in the field and scrolls to it; a position
    // outside the list scrolls to the start; a field without a number does
    // nothing.
    void GoToShownPosition(const std::string& text);

    ListViewControls controls_;
    ImageList& list_;
    FolderTable& table_;
    NextImagePreview& preview_;
    FullWindowPicture& fullWindow_;
    const AppliedImage& applied_;
    platform::FileSystem& files_;
    platform::Display& display_;
    platform::Dialogs& dialogs_;
    platform::WorkingSet& workingSet_;
    platform::ShellIntegration& shell_;
    base::EventLog& log_;
    const base::UiLanguage& language_;
};

}  // namespace rotapix::library
