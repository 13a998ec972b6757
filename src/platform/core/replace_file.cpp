#include "platform/core/replace_file.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

ReplacingFileWriter::ReplacingFileWriter(std::string path)
    : path_(std::move(path)), temporary_(path_ + ".new"), out_(temporary_)
{
}

ReplacingFileWriter::~ReplacingFileWriter()
{
    if (!finished_)
        abandon();
}

void ReplacingFileWriter::abandon()
{
    if (finished_)
        return;
    finished_ = true;
    out_.close();
    std::error_code ec;
    fs::remove(temporary_, ec);
}

bool ReplacingFileWriter::commit()
{
    if (finished_) {
        if (error_.empty())
            error_ = "the file " + path_ + " was already finished";
        return false;
    }
    if (!out_.close()) {
        abandon();
        return false;
    }
    finished_ = true;
    std::error_code ec;
    fs::rename(temporary_, path_, ec);
    if (ec) {
        error_ = "cannot replace " + path_ + ": " + ec.message();
        fs::remove(temporary_, ec);
        return false;
    }
    return true;
}

bool writeFileWhole(const std::string& path, const std::function<void(TextFileWriter&)>& write,
                    std::string* error)
{
    ReplacingFileWriter file(path);
    if (file.ok())
        write(file.out());
    const bool done = file.commit();
    if (!done && error)
        *error = file.error();
    return done;
}
