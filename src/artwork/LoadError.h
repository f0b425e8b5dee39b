#pragma once

#include <stdexcept>
#include <string>

namespace fw::artwork {

// Why the library did not load: "<file>: <what is wrong>", where the file is the manifest or
// the drawing or sound at fault, so that start-up can show one message a designer can act on.
class LoadError : public std::runtime_error {
  public:
    LoadError(const std::string& file, const std::string& problem)
        : std::runtime_error(file + ": " + problem), file_(file) {}

    const std::string& file() const { return file_; }

  private:
    std::string file_;
};

}  // namespace fw::artwork
