// JSON text for the small helper programs of the tests, which write their
// arguments as JSON without a JSON library.

#ifndef JSONTEXT_H
#define JSONTEXT_H

#include <cstdio>
#include <string>

// \a text as a JSON string, quotes included.
inline std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                quoted += escaped;
            } else {
                quoted += static_cast<char>(c);
            }
        }
    }
    return quoted + "\"";
}

// The arguments after the program's name as a JSON array of strings.
inline std::string jsonArguments(int argc, char** argv)
{
    std::string json = "[";
    for (int i = 1; i < argc; ++i)
        json += (i > 1 ? ", " : "") + jsonString(argv[i]);
    return json + "]";
}

#endif
