/*
 * Checks a download against the release key embedded as a resource, and launches the install
 * script hidden. Verification decodes the embedded key and imports it into a verify-only CryptoAPI
 * context. It then hashes the data with SHA-256 and checks the signature, stopping at the first
 * failing call. Small owners release each CryptoAPI handle and the decoded key block at whatever
 * step the chain stops.
 */
#include "platform/win32/win32_self_update.h"

#include <wincrypt.h>

#include <memory>
#include <string_view>

#include "core/net/install_script.h"
#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::Wide;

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
    // Out gives a CryptoAPI call the address to fill. The destructor releases only a nonzero
    // handle, so an owner whose acquiring call failed frees nothing.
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
    // Any failed step gives an empty view, which IsReleaseSignature treats as no key. The bytes
    // belong to the module's loaded resource and are not freed.
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), ::SizeofResource(nullptr, resource)};
}

}  // namespace

bool Win32SelfUpdate::IsReleaseSignature(const std::string& data, const std::string& signature) {
    const std::string_view key = ReleaseKey();
    // CryptHashData takes a DWORD length, so larger data is refused rather than truncated.
    if (key.empty() || signature.empty() || data.size() > MAXDWORD) return false;

    CERT_PUBLIC_KEY_INFO* decoded = nullptr;
    DWORD decodedSize = 0;
    // CRYPT_DECODE_ALLOC_FLAG makes the decoder allocate the key info itself; info below hands
    // that block to LocalFree.
    if (!::CryptDecodeObjectEx(X509_ASN_ENCODING, X509_PUBLIC_KEY_INFO, reinterpret_cast<const BYTE*>(key.data()),
                               static_cast<DWORD>(key.size()), CRYPT_DECODE_ALLOC_FLAG, nullptr, &decoded,
                               &decodedSize))
        return false;
    const std::unique_ptr<CERT_PUBLIC_KEY_INFO, LocalFreer> info(decoded);

    // The provider is declared first so it is destroyed last: the hash and key made from it go
    // before the context is released.
    UniqueProvider provider;
    UniqueKey publicKey;
    UniqueHash hash;
    // CRYPT_VERIFYCONTEXT needs no stored key container, and CRYPT_SILENT forbids any prompt.
    return ::CryptAcquireContextW(provider.Out(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT | CRYPT_SILENT) &&
           ::CryptImportPublicKeyInfo(provider.Get(), X509_ASN_ENCODING, info.get(), publicKey.Out()) &&
           ::CryptCreateHash(provider.Get(), CALG_SHA_256, 0, 0, hash.Out()) &&
           ::CryptHashData(hash.Get(), reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()),
                           0) &&
           ::CryptVerifySignatureW(hash.Get(), reinterpret_cast<const BYTE*>(signature.data()),
                                   static_cast<DWORD>(signature.size()), publicKey.Get(), nullptr, 0);
}

bool Win32SelfUpdate::StartInstallScript(const std::string& scriptPath, const std::string& executablePath) {
    // The system's own interpreter, never one found on the search path,
    // working in the system folder: nothing that lies in the program's
    // folder runs by a plain name.
    wchar_t system[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    // Zero means failure; a length of MAX_PATH or more means the folder did not fit.
    if (length == 0 || length >= MAX_PATH) return false;
    const core::net::InstallLaunch launch =
        core::net::InstallLaunchFor(rotapix::win32::Narrow(std::wstring(system, length)), scriptPath, executablePath);
    // These variables go into this process's environment. CreateProcessW below passes no
    // environment block, so the script inherits them.
    for (const auto& [name, value] : launch.environment)
        if (!::SetEnvironmentVariableW(Wide(name).c_str(), Wide(value).c_str())) return false;
    std::wstring command = Wide(launch.commandLine);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(Wide(launch.interpreter).c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                          nullptr, Wide(launch.workingFolder).c_str(), &startup, &started))
        return false;
    // The handles are only given to owners, never waited on; the script runs on after this
    // returns.
    const rotapix::win32::UniqueHandle thread(started.hThread), process(started.hProcess);
    return true;
}

}  // namespace rotapix::platform::win32
