#pragma once

#include <string>
#include <string_view>

#include "core/catalogue.h"

namespace rotapix::base {

// The interface language in force and the catalogue texts in it. Parts read
// it; the main window sets it when the language changes.
class UiLanguage {
public:
    core::Language Current() const { return language_; }
    void Set(core::Language language) { language_ = language; }
    std::string CatalogueText(std::string_view identifier) const { return core::CatalogueText(identifier, language_); }

private:
    core::Language language_ = core::Language::Hungarian;
};

}  // namespace rotapix::base
