#pragma once
// Where the data folder's stores put their files when save points are in
// use (see DataFile::UseSavePoints): a write now, before answering, and a
// write handed to another thread. For one file, writes land in the order
// they were handed over and a newer one is never replaced by an older one.

#include <string>

namespace Engine {

class SavePointWriter {
public:
    virtual ~SavePointWriter() = default;
    virtual bool WriteNow(const std::string& name, std::string text) = 0;
    virtual void WriteLater(const std::string& name, std::string text) = 0;
};

}  // namespace Engine
