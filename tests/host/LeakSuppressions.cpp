// The font library keeps its configuration caches for the life of the
// process; the leak checker of the sanitizer build would report them at exit
// of every run that draws text, and fail the run.
extern "C" const char*
__lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
