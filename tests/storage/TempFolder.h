#pragma once

// A fresh folder under /tmp for one test, removed with everything in it.

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

class TempFolder {
public:
	TempFolder()
	{
		char pattern[] = "/tmp/storage-test-XXXXXX";
		if (mkdtemp(pattern) != nullptr)
			fPath = pattern;
	}

	~TempFolder()
	{
		if (!fPath.empty())
			nftw(fPath.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
	}

	const std::string& Path() const { return fPath; }
	std::string operator/(const std::string& name) const { return fPath + "/" + name; }

	// Creates a file holding text; returns its path.
	std::string MakeFile(const std::string& name, const std::string& text = "") const
	{
		std::string path = *this / name;
		if (FILE* file = fopen(path.c_str(), "w")) {
			fwrite(text.data(), 1, text.size(), file);
			fclose(file);
		}
		return path;
	}

private:
	static int RemoveOne(const char* path, const struct stat*, int, struct FTW*)
	{
		remove(path);
		return 0;
	}

	std::string fPath;
};
