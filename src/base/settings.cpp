/*
 * Reads and writes single keys of one INI section, loading the whole file on every call and
 * converting key and value between UTF-8 and the locale's ANSI text. A write sets the key in an
 * IniDocument and rewrites the whole file. Inside a Batch, the first write keeps that document in
 * pending_, later reads and writes use it, and the outermost batch's end writes it once through
 * WritePending. Every failed write goes through Refused.
 */
#include "base/settings.h"

#include "core/app_error.h"
#include "core/ini_document.h"
#include "core/setting_values.h"
#include "core/trace.h"

namespace rotapix::base {
namespace {
constexpr const char* kSection = "Beallitasok";
}

Settings::Settings(platform::FileSystem& files, platform::Locale& locale, std::string path)
    : files_(files), locale_(locale), path_(std::move(path)) {}

std::string Settings::ReadString(const char* key) const {
    std::optional<std::string> value;
    if (pending_) {
        // Inside a batch, reads see the writes not yet saved.
        value = pending_->Get(kSection, locale_.Utf8ToAnsi(key));
    } else if (const auto bytes = files_.ReadWholeFile(path_)) {
        value = core::IniDocument(*bytes).Get(kSection, locale_.Utf8ToAnsi(key));
    }
    if (!value) return {};
    // Longer values are cut to kMaxSettingValueLength bytes before conversion; no file or no key
    // gives an empty string, which the typed readers turn into their default.
    return locale_.AnsiToUtf8(value->substr(0, core::kMaxSettingValueLength));
}

void Settings::WriteString(const char* key, const std::string& value) {
    const core::TraceStep step("settings write", key);
    if (pending_) {
        pending_->Set(kSection, locale_.Utf8ToAnsi(key), locale_.Utf8ToAnsi(value));
        return;
    }
    // Only a missing file starts empty. One that is there but cannot be read
    // now would be replaced by a file holding this key alone.
    platform::FileRead current = files_.Read(path_);
    if (current.outcome == platform::ReadOutcome::Unavailable) return Refused();
    core::IniDocument document(std::move(current.bytes));
    document.Set(kSection, locale_.Utf8ToAnsi(key), locale_.Utf8ToAnsi(value));
    // The next write of the batch takes the pending_ branch, so the file stays untouched until
    // WritePending.
    if (batches_ > 0) {
        pending_ = std::move(document);
        return;
    }
    if (!files_.WriteWholeFile(path_, document.Text())) Refused();
}

void Settings::WritePending() {
    if (!pending_) return;
    const core::IniDocument document = std::move(*pending_);
    // Cleared before the write, so after a thrown refusal, reads go to the file again.
    pending_.reset();
    if (!files_.WriteWholeFile(path_, document.Text())) Refused();
}

Settings::Batch::~Batch() {
    if (!open_) return;
    --settings_.batches_;
    if (!outermost_) return;
    // A throw escaping a destructor during unwinding would call std::terminate.
    try {
        settings_.WritePending();
    } catch (...) {
    }
}

void Settings::Batch::Write() {
    if (!open_) return;
    // Closed first, so the destructor does nothing more.
    open_ = false;
    --settings_.batches_;
    if (outermost_) settings_.WritePending();
}

void Settings::Refused() {
    if (!refusals_) throw core::AppError("Unable to write to " + path_);
    refusals_->Refuse(path_);
}

bool Settings::ReadBool(const char* key, bool defaultValue) const {
    return core::ParseSettingBoolean(ReadString(key)).value_or(defaultValue);
}

int32_t Settings::ReadInteger(const char* key, int32_t defaultValue) const {
    return core::ParseSettingInteger(ReadString(key)).value_or(defaultValue);
}

core::TimeOfDay Settings::ReadTime(const char* key, const core::TimeOfDay& defaultValue) const {
    const std::string text = ReadString(key);
    if (text.empty()) return defaultValue;
    return core::ParseTime(text, locale_.Formats()).value_or(defaultValue);
}

void Settings::WriteBool(const char* key, bool value) {
    WriteString(key, core::EncodeSettingBoolean(value));
}

void Settings::WriteInteger(const char* key, int32_t value) {
    WriteString(key, core::EncodeSettingInteger(value));
}

void Settings::WriteTime(const char* key, const core::TimeOfDay& value) {
    const auto formats = locale_.Formats();
    WriteString(key, core::FormatTime(value, formats.longTime, formats.amDesignator, formats.pmDesignator));
}

}  // namespace rotapix::base
