#ifndef USERPATHS_H
#define USERPATHS_H

#include <QString>

/// Paths as users give them, on the command line and in config files.
namespace UserPaths {

/// Why the path variable that \a path starts with cannot be expanded; empty
/// when it can, or when the path starts with none.
QString unresolvable(const QString& path);

/// \a path with its path variable expanded, made absolute against \a base
/// (the working folder when empty) and cleaned.
QString absolute(const QString& path, const QString& base = QString());

} // namespace UserPaths

#endif
