// Writes the arguments it was started with to standard output as one JSON
// array of strings, then exits with status 0: tests check with it what a
// component passes to a program it starts.
#include <cstdio>
#include <string>

namespace {

std::string jsonString(const char* text)
{
    std::string quoted = "\"";
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        switch (*c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (*c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", *c);
                quoted += escaped;
            } else {
                quoted += static_cast<char>(*c);
            }
        }
    }
    return quoted + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    std::string json = "[";
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            json += ",";
        json += jsonString(argv[i]);
    }
    json += "]\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
