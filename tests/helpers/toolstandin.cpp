// A stand-in for a tool that the tool windows start: it writes how it was
// started into NAME.PID.json beside the name it was called by (argv[0], so a
// link named "Trevvel" records as "Trevvel"), then ends. The record is
//   { "program": "Trevvel", "arguments": ["..."], "workingDirectory": "..." }
// and appears complete or not at all (written aside, then renamed), so a
// test can wait for the file of the process id it was given.
#include "jsontext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string invokedAs = argv[0];
    const std::string::size_type slash = invokedAs.rfind('/');
    const std::string program = slash == std::string::npos ? invokedAs : invokedAs.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? std::string(".") : invokedAs.substr(0, slash);

    char cwd[4096];
    const std::string record = "{\"program\": " + jsonString(program) + ", \"arguments\": " + jsonArguments(argc, argv)
                               + ", \"workingDirectory\": " + jsonString(getcwd(cwd, sizeof cwd) ? cwd : "") + "}\n";

    const std::string target = folder + "/" + program + "." + std::to_string(getpid()) + ".json";
    const std::string aside = target + ".part";
    std::FILE* file = std::fopen(aside.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "toolstandin: cannot write %s: %s\n", aside.c_str(), std::strerror(errno));
        return 1;
    }
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    if (std::fclose(file) != 0 || !written || std::rename(aside.c_str(), target.c_str()) != 0) {
        std::fprintf(stderr, "toolstandin: cannot write %s: %s\n", target.c_str(), std::strerror(errno));
        std::remove(aside.c_str());
        return 1;
    }
    return 0;
}
