// Fontconfig keeps its caches for the life of the process; the sanitizer
// build's leak check would report them at exit after any test that draws
// text.
extern "C" const char* __lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
