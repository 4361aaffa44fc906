#pragma once

#include "ui/folder_list.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

// The folder list of a folder browser: a list box whose entries are
// indented by their level; a double click opens the entry.
class FolderListPeer : public NativePeer {
public:
    FolderListPeer(FolderList& list, NativeContext& context) : NativePeer(list, context), list_(list) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;

protected:
    void Sync(Aspect aspect) override;

private:
    FolderList& list_;
};

}  // namespace rotapix::ui::win32
