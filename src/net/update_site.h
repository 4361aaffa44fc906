#pragma once

#include <string>

namespace rotapix::net {

// The update site's base address as the user left it in `Url1` (the update
// check's field); the contact form posts below it too.
class UpdateSite {
public:
    virtual std::string SiteAddress() const = 0;

protected:
    ~UpdateSite() = default;
};

}  // namespace rotapix::net
