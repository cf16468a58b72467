// print-server: plays the platform's print server for the driver on a root folder.

#include <stdio.h>
#include <string.h>

static void
PrintUsage(FILE* out)
{
	fprintf(out,
		"usage: print-server [--root DIR] [--display headless|x11] [--script FILE]\n"
		"                    [--snapshots DIR] COMMAND [ARGS...]\n"
		"\n"
		"Commands:\n"
		"  install     copy the built driver and model add-ons into the root\n"
		"  spool       write a spool file without printing\n"
		"  print       print documents on a printer through its driver\n");
}

int
main(int argc, char** argv)
{
	for (int i = 1; i < argc; i++) {
		if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
			PrintUsage(stdout);
			return 0;
		}
	}
	PrintUsage(stderr);
	return 2;
}
