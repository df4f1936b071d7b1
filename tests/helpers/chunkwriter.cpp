// A program whose output the process tests can predict byte for byte.
// Each argument is one step, done in order:
//   out:HEX   write the bytes given in hexadecimal to standard output, in one write
//   err:HEX   the same on standard error
//   sleep:MS  pause (for a run that must still be going on after a while)
//   handshake:DIR  later wait steps talk to the test through the FIFOs DIR/ready
//             and DIR/go, which the test made and holds open
//   wait      tell the test through DIR/ready that everything before is written,
//             then block until it sends one byte on DIR/go (or closes it)
//   stdin     copy standard input to standard output until its end
//   exit:N    exit with code N
//   abort     end by a signal (a crash)
//   lines:N:L write N lines of L bytes each ('x' repeated, "\n" ended), in large writes
//   chunks:N:S write N chunks of S bytes of 'y' with no line end, then one "\n"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

static void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            std::exit(120);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

static std::string fromHex(const char* hex)
{
    std::string bytes;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) {
        const char pair[3] = { hex[i], hex[i + 1], 0 };
        bytes.push_back(static_cast<char>(std::strtol(pair, nullptr, 16)));
    }
    return bytes;
}

// Opened without blocking: should the test be gone, the open fails or the
// read sees the end at once, and the helper does not hang on.
static void waitForTest(const std::string& folder)
{
    if (folder.empty()) {
        std::fprintf(stderr, "chunkwriter: wait without handshake\n");
        std::exit(122);
    }
    const int ready = ::open((folder + "/ready").c_str(), O_WRONLY | O_NONBLOCK);
    if (ready < 0)
        std::exit(123);
    writeAll(ready, "r", 1);
    ::close(ready);

    const int go = ::open((folder + "/go").c_str(), O_RDONLY | O_NONBLOCK);
    if (go < 0 || ::fcntl(go, F_SETFL, 0) < 0)
        std::exit(123);
    char byte;
    while (::read(go, &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(go);
}

int main(int argc, char* argv[])
{
    std::string handshakeFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("out:", 0) == 0) {
            const std::string bytes = fromHex(argv[i] + 4);
            writeAll(1, bytes.data(), bytes.size());
        } else if (step.rfind("err:", 0) == 0) {
            const std::string bytes = fromHex(argv[i] + 4);
            writeAll(2, bytes.data(), bytes.size());
        } else if (step.rfind("sleep:", 0) == 0) {
            ::usleep(static_cast<useconds_t>(std::atoi(argv[i] + 6)) * 1000);
        } else if (step.rfind("handshake:", 0) == 0) {
            handshakeFolder = argv[i] + 10;
        } else if (step == "wait") {
            waitForTest(handshakeFolder);
        } else if (step == "stdin") {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(0, buffer, sizeof buffer)) > 0)
                writeAll(1, buffer, static_cast<size_t>(n));
        } else if (step.rfind("exit:", 0) == 0) {
            return std::atoi(argv[i] + 5);
        } else if (step == "abort") {
            std::abort();
        } else if (step.rfind("lines:", 0) == 0) {
            long count = 0, length = 0;
            std::sscanf(argv[i] + 6, "%ld:%ld", &count, &length);
            std::string line(static_cast<size_t>(length), 'x');
            line.push_back('\n');
            std::string block;
            for (long n = 0; n < count; ++n) {
                block += line;
                if (block.size() >= 65536) {
                    writeAll(1, block.data(), block.size());
                    block.clear();
                }
            }
            writeAll(1, block.data(), block.size());
        } else if (step.rfind("chunks:", 0) == 0) {
            long count = 0, size = 0;
            std::sscanf(argv[i] + 7, "%ld:%ld", &count, &size);
            const std::string chunk(static_cast<size_t>(size), 'y');
            for (long n = 0; n < count; ++n)
                writeAll(1, chunk.data(), chunk.size());
            writeAll(1, "\n", 1);
        } else {
            std::fprintf(stderr, "chunkwriter: unknown step %s\n", argv[i]);
            return 121;
        }
    }
    return 0;
}
