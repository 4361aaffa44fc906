#pragma once

namespace rotapix::shell {

// The texts of the information page: version history and licence notice,
// lines separated by CR LF.
extern const char* const kVersionHistoryHu;
extern const char* const kVersionHistoryEn;
extern const char* const kLicenceHeading;
extern const char* const kLicenceNoticeHu;
extern const char* const kLicenceNoticeEn;

}  // namespace rotapix::shell
