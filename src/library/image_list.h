#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event_log.h"
#include "base/ui_language.h"
#include "base/write_refusals.h"
#include "core/geometry/placement.h"
#include "library/held_files.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "ui/thumbnail_view.h"
#include "ui/value_controls.h"

namespace rotapix::library {

struct ImageListControls {
    ui::ThumbnailView& iemv1;
    ui::Control& Label5;
    ui::ProgressBar& pb1;
};

// The image list shown by the thumbnail view `iemv1` and its two files next
// to the executable: "lista.bin" (the list with its thumbnails) and
// "listakep.bin" (the shuffled play order). The one owner of the list: the
// other parts select, scroll, add and take out items through it, and the
// steps that work on the list report in its status bar `pb1`.
class ImageList {
public:
    ImageList(const ImageListControls& controls, platform::FileSystem& files, platform::Locale& locale,
              platform::Clock& clock, platform::Dialogs& dialogs, platform::Application& application, HeldFiles& held,
              std::string programFolder, base::EventLog& log, const base::UiLanguage& language);

    void MentesClick(ui::Control& sender);
    void RemoveImage1Click(ui::Control& sender);
    void iemv1BeforeImageDraw(int position);

    int Count() const { return controls_.iemv1.ListCount(); }
    // Empty outside the list.
    std::string FileName(int position) const { return controls_.iemv1.ListFileName(position); }
    // -1 when none is selected.
    int Selected() const { return controls_.iemv1.ListSelected(); }
    // Nothing outside the list.
    void Select(int position) { controls_.iemv1.ListSelect(position); }
    void ScrollTo(int position) { controls_.iemv1.ListScrollTo(position); }
    // What stays an item's own while items before it come and go, so that
    // an item asked about before a wait is found again after it.
    uint64_t SerialAt(int position) const { return controls_.iemv1.ItemAt(position).serial; }
    int PositionOf(uint64_t serial) const { return controls_.iemv1.PositionOf(serial); }

    // The path of the item under the pointer as the view's tip.
    void ShowPathTipAt(int x, int y);
    // Appends the files with painting locked (unlocked again also when an
    // error ends it), the file name as caption, progress in the status bar
    // and messages handled every 100 files. Nothing is saved.
    void Append(const std::vector<std::string>& files);
    // Takes the item out, or every item; nothing is saved.
    void Drop(int position);
    void Clear();
    // Selects the item and removes it as the remove command does; nothing
    // outside the list.
    void RemoveAt(int position, ui::Control& sender);
    // Removes the item and runs the save command (the count, the log line,
    // the file), leaving the selection where it was; nothing outside the
    // list.
    void Remove(int position, ui::Control& sender);
    // Shows the number of items on the images page.
    void ShowCount();
    // Writes "lista.bin" as it is, with no message; false when nothing was
    // written (a file held since the start, a refused write).
    bool SaveList(bool compressed);

    // Fills the view from "lista.bin"; false when there is no such file. A
    // damaged file is set aside and the user told.
    //
    // A file that is there but cannot be read (locked by another program,
    // on a share that is offline) is the user's list all the same: the user
    // is told, the view stays empty, and no save of this run writes over
    // the file or the folder table's (HeldFiles). The next start reads it
    // again. "listakep.bin" is kept the same way by ReadPlayOrder and
    // SavePlayOrder.
    bool LoadListFile();
    // The stored shuffled order; empty when there is none. A damaged file is
    // set aside and the user told.
    std::vector<std::string> ReadPlayOrder();
    void SavePlayOrder(const std::vector<std::string>& order);
    // Refused saves throw AppError unless they go to these refusals.
    void ReportRefusalsTo(base::WriteRefusals& refusals) { refusals_ = &refusals; }

    // The images' sizes by position, {0, 0} where not known yet: kept here
    // in memory (not in "lista.bin"), seeded at load from the thumbnails'
    // source sizes.
    const std::vector<core::geometry::PixelSize>& ImageSizes() const { return imageSizes_; }
    // Learns the size of an image not known yet, from its thumbnail or from
    // its JPEG header (no decode); true when a size became known.
    bool MeasureImage(int position);
    // Moves on whenever items come, go or move, so that whoever keeps list
    // positions knows when to let them go.
    uint64_t Generation() const { return generation_; }

    // The status bar: a text, or a value-text pattern ("%.0f%%") over a
    // position out of a maximum.
    void ShowStatus(const std::string& text) { controls_.pb1.SetValueText(text); }
    void ShowStatusPosition(int position) { controls_.pb1.SetPosition(position); }
    void SetStatusMaximum(int maximum) { controls_.pb1.SetMaximum(maximum); }
    int StatusMaximum() const { return controls_.pb1.Maximum(); }

private:
    std::string ProgramFile(const char* name) const { return programFolder_ + name; }
    // The file's bytes; nothing when it is missing or cannot be read, and in
    // the second case `held` is set.
    std::optional<std::string> ReadProgramFile(const std::string& path, bool& held);
    // Moves a damaged or foreign file out of the way of the next save (its
    // name gets ".<tag>-<date>-<time>") and tells the user.
    void KeepFileAside(const std::string& path, const char* tag, const char* messageId);
    void Refused(const std::string& path);

    ImageListControls controls_;
    platform::FileSystem& files_;
    platform::Locale& locale_;
    platform::Clock& clock_;
    platform::Dialogs& dialogs_;
    platform::Application& application_;
    HeldFiles& held_;
    std::string programFolder_;
    base::EventLog& log_;
    const base::UiLanguage& language_;
    base::WriteRefusals* refusals_ = nullptr;
    // Left alone for this run: the file was there at start but could not be read.
    bool orderFileHeld_ = false;
    std::vector<core::geometry::PixelSize> imageSizes_;
    uint64_t generation_ = 0;
};

}  // namespace rotapix::library
