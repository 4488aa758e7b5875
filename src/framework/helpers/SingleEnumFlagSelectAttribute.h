#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Brel::CustomAttributes::Runtime {

/// Marks an enumeration field of which exactly one flag may be chosen.
class SingleEnumFlagSelectAttribute {
public:
    // What the attribute needs to know of a type.
    struct TypeRef {
        std::string Name;
        bool IsEnum = false;
        template <class T>
        static TypeRef Of() {
            return {typeid(T).name(), std::is_enum_v<T>};
        }
    };

    const TypeRef* EnumType() const { return _hasType ? &_enumType : nullptr; }
    // A missing type or one that is no enumeration is logged and changes nothing.
    void SetEnumType(const TypeRef* type);
    bool IsValid() const { return _isValid; }

private:
    TypeRef _enumType;
    bool _hasType = false;
    bool _isValid = false;
};

} // namespace Brel::CustomAttributes::Runtime
