// glibc applies packed relative relocations (DT_RELR) only in an object that depends on the
// version GLIBC_ABI_DT_RELR, and refuses to load one that does not. lld 14 packs them without
// adding that dependency; a reference to the version's own symbol adds it.
extern "C" const char GLIBC_ABI_DT_RELR[] __attribute__((weak));
extern "C" const void* const dz_glibc_abi_dt_relr __attribute__((used, retain)) = GLIBC_ABI_DT_RELR;
