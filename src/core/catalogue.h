#pragma once

#include <string>
#include <string_view>

namespace rotapix::core {

// Interface language; the numbers are the ones stored under "Nyelv".
enum class Language { Hungarian = 1, English = 2 };

// Windows language identifier of Hungarian (Hungary).
inline constexpr unsigned short kHungarianLangId = 1038;

// Text of a message, log body or dialog caption in the given language
// (UTF-8). The identifier is matched without regard to ASCII letter case;
// an unknown identifier yields the empty text.
std::string CatalogueText(std::string_view identifier, Language language);

// Hungarian systems get the Hungarian interface, every other one English.
Language LanguageFromSystem(unsigned short systemLangId);

// Default of the "Nyelv" setting (1 or 2) for the given system language.
int DefaultLanguageNumber(unsigned short systemLangId);

}  // namespace rotapix::core
