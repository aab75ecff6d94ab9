#pragma once
// Unit res: writing one of the program's own resources to a file.

#include <QString>

#include <stdexcept>

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit ResourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Finds the Qt resource ":/<type>/<name>", matching type and name without
// regard to case (the database image is stored as ":/MDB/DATA"), and writes
// its bytes unchanged to a file at `path`, replacing a file of that name.
// The file is written whole or not at all: a failure leaves an earlier file
// of that name as it was. Throws ResourceError when the resource is missing
// or the file cannot be created or written.
void ExtractResourceToFile(const QString& name, const QString& type, const QString& path);
