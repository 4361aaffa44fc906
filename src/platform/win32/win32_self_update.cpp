#include "platform/win32/win32_self_update.h"

#include <wincrypt.h>

#include <memory>
#include <string_view>

#include "core/net/install_script.h"
#include "core/text.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide.h"

namespace rotapix::platform::win32 {
namespace {

// Owners of CryptoAPI's handles, which are numbers rather than pointers.
template <class Handle, class Release>
class Owned {
public:
    Owned() = default;
    ~Owned() {
        if (handle_) Release{}(handle_);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    Handle Get() const { return handle_; }
    Handle* Out() { return &handle_; }

private:
    Handle handle_{};
};
struct ReleaseProvider {
    void operator()(HCRYPTPROV provider) const { ::CryptReleaseContext(provider, 0); }
};
struct DestroyKey {
    void operator()(HCRYPTKEY key) const { ::CryptDestroyKey(key); }
};
struct DestroyHash {
    void operator()(HCRYPTHASH hash) const { ::CryptDestroyHash(hash); }
};
using UniqueProvider = Owned<HCRYPTPROV, ReleaseProvider>;
using UniqueKey = Owned<HCRYPTKEY, DestroyKey>;
using UniqueHash = Owned<HCRYPTHASH, DestroyHash>;

struct LocalFreer {
    void operator()(void* memory) const { ::LocalFree(memory); }
};

// The public half of the release key, built into the program.
std::string_view ReleaseKey() {
    HRSRC resource = ::FindResourceW(nullptr, L"UPDATEKEY", MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = resource ? ::LoadResource(nullptr, resource) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), ::SizeofResource(nullptr, resource)};
}

}  // namespace

bool Win32SelfUpdate::IsReleaseSignature(const std::string& data, const std::string& signature) {
    const std::string_view key = ReleaseKey();
    if (key.empty() || signature.empty() || data.size() > MAXDWORD) return false;

    CERT_PUBLIC_KEY_INFO* decoded = nullptr;
    DWORD decodedSize = 0;
    if (!::CryptDecodeObjectEx(X509_ASN_ENCODING, X509_PUBLIC_KEY_INFO, reinterpret_cast<const BYTE*>(key.data()),
                               static_cast<DWORD>(key.size()), CRYPT_DECODE_ALLOC_FLAG, nullptr, &decoded,
                               &decodedSize))
        return false;
    const std::unique_ptr<CERT_PUBLIC_KEY_INFO, LocalFreer> info(decoded);

    UniqueProvider provider;
    UniqueKey publicKey;
    UniqueHash hash;
    return ::CryptAcquireContextW(provider.Out(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT | CRYPT_SILENT) &&
           ::CryptImportPublicKeyInfo(provider.Get(), X509_ASN_ENCODING, info.get(), publicKey.Out()) &&
           ::CryptCreateHash(provider.Get(), CALG_SHA_256, 0, 0, hash.Out()) &&
           ::CryptHashData(hash.Get(), reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()),
                           0) &&
           ::CryptVerifySignatureW(hash.Get(), reinterpret_cast<const BYTE*>(signature.data()),
                                   static_cast<DWORD>(signature.size()), publicKey.Get(), nullptr, 0);
}

bool Win32SelfUpdate::StartInstallScript(const std::string& scriptPath, const std::string& executablePath) {
    // The system's own interpreter, never one found on the search path. The
    // script is named relative to its folder, the working directory, and
    // the executable's path goes through the environment: a "%" in either
    // would be expanded on the interpreter's command line.
    wchar_t system[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    const std::wstring interpreter = std::wstring(system, length) + L"\\cmd.exe";
    const std::string name = core::FileNameOf(scriptPath);
    const std::wstring folder = Wide(scriptPath.substr(0, scriptPath.size() - name.size()));
    std::wstring command = L"cmd.exe /d /c \"" + Wide(name) + L"\"";
    if (!::SetEnvironmentVariableW(Wide(core::kProgramVariable).c_str(), Wide(executablePath).c_str())) return false;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(interpreter.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          folder.c_str(), &startup, &started))
        return false;
    const UniqueHandle thread(started.hThread), process(started.hProcess);
    return true;
}

}  // namespace rotapix::platform::win32
