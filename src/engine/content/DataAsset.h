#pragma once

namespace brindlemar {

class Fields;

/// Base of the read-only records under content/data. They live as long as the engine, so plain pointers refer to them.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    virtual void Describe(Fields& fields) = 0;
};

}  // namespace brindlemar
