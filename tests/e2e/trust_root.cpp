// Adds a certificate authority to the current user's Root store, so that
// the Wine prefix of the tests trusts the certificates that the tests' page
// server presents.
//   trust_root.exe CA.der
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: trust_root.exe CA.der\n", stderr);
    return 2;
  }
  std::vector<BYTE> der;
  if (FILE* file = _wfopen(argv[1], L"rb")) {
    BYTE chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
      der.insert(der.end(), chunk, chunk + got);
    }
    std::fclose(file);
  }
  if (der.empty()) {
    std::fputs("trust_root: cannot read the certificate\n", stderr);
    return 1;
  }
  HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER,
                                   L"Root");
  if (!store) {
    std::fprintf(stderr, "trust_root: cannot open the Root store (%lu)\n", GetLastError());
    return 1;
  }
  const BOOL added = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.data(),
                                                      static_cast<DWORD>(der.size()),
                                                      CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
  const DWORD error = GetLastError();
  CertCloseStore(store, 0);
  if (!added) {
    std::fprintf(stderr, "trust_root: cannot add the certificate (%lu)\n", error);
    return 1;
  }
  return 0;
}
