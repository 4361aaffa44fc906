/*
 * Switches the program's texts to the language picked in the combo box. The new language is stored
 * first, and then the caption, the application title and the saved setting follow it. Last, two
 * long memos are set to wrap and scroll back to their top.
 */
#include "shell/main_window.h"
#include "ui/choice_controls.h"
#include "ui/text_controls.h"

namespace rotapix::shell {

void TRotapix1::ActivateLanguage(core::Language language) {
    // This is set before any of the calls below that re-translate, so their catalogue lookups read
    // the new language.
    language_.Set(language);
    ApplyLanguage(language);
    messageToMaker.ShowAddressHint();
    hintForm.ApplyLanguage(language);
    taskbarButtons.ApplyLanguage();
}

void TRotapix1::cbnyelv1Change(ui::Control&) {
    // Index 0 is "Magyar" in the combo's item list, and any other index selects English.
    ActivateLanguage(Get<ui::ComboBox>("cbnyelv1").ItemIndex() == 0 ? core::Language::Hungarian
                                                                    : core::Language::English);
    SetCaption(CatalogueText("IDS_1") + " " + platform_.program.FileVersion());
    platform_.application.SetTitle(CatalogueText("IDS_1"));
    settings_.WriteInteger(base::keys::kLanguage, static_cast<int>(language_.Current()));
    // Re-translated texts should read from their top, wrapped.
    for (const char* name : {"VerzioMemo", "gplmemo1"}) {
        auto& memo = Get<ui::Memo>(name);
        memo.SetWordWrap(true);
        memo.ScrollToLine(0);
    }
}

}  // namespace rotapix::shell
