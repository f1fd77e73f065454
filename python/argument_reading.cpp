/*
 * Turns Python arguments into the text a command-line option would carry. The type is checked
 * here, while the range of whole numbers and the form of a tank size are left to the command
 * line's readers, which get the option's name for their messages. Knob, food and other typed text
 * is returned unparsed. All of it works on Python objects, so the GIL must be held.
 */
#include "argument_reading.h"

#include <string>

namespace kelvor::python {
namespace {

std::string TypeName(const py::handle& Value) {
    return py::str(py::type::handle_of(Value).attr("__name__"));
}

// Being noreturn, it lets callers carry on as if the type were right. A float given as the seed
// reads "seed must be an int, not float".
[[noreturn]] void WrongType(const py::handle& Value, const char* Name, const char* Expected) {
    throw py::type_error(std::string(Name) + " must be " + Expected + ", not " + TypeName(Value));
}

// An int's digits, sign and all, for the command line's reader to judge; bool is refused,
// though Python counts it an int, since True for a seed or a count is surely a mistake.
std::string IntText(const py::handle& Value, const char* Name) {
    if (!py::isinstance<py::int_>(Value) || py::isinstance<py::bool_>(Value)) {
        WrongType(Value, Name, "an int");
    }
    // Kept as digits rather than converted to a C++ integer, so a number too large for the target
    // type still reaches the reader's range check.
    return py::str(Value);
}

// A str as UTF-8. A lone surrogate, which no keyboard types, becomes "?" as any other
// character outside Latin-1 does.
std::string Utf8Of(const py::handle& Text) {
    // The encoder returns a new reference, which is stolen so that it is released here; null means
    // a Python exception is already set.
    const py::object Utf8 = py::reinterpret_steal<py::object>(
        PyUnicode_AsEncodedString(Text.ptr(), "utf-8", "replace"));
    if (!Utf8) {
        throw py::error_already_set();
    }
    return std::string(py::reinterpret_borrow<py::bytes>(Utf8));
}

}  // namespace

// Whatever is neither a float nor a str has to pass IntText, so True and None raise TypeError.
std::string KnobText(const py::handle& Value, const char* Name) {
    if (py::isinstance<py::float_>(Value)) {
        return py::repr(Value);
    }
    if (py::isinstance<py::str>(Value)) {
        return TypedText(Value, Name);
    }
    return IntText(Value, Name);
}

// There is no default case, so a compiler with -Wswitch can point out an enumerator left without a
// name.
const char* KnobArgumentName(sim::EKnob Knob) {
    switch (Knob) {
        case sim::EKnob::Mutation:
            return "mutation";
        case sim::EKnob::BirthEnergy:
            return "birth_energy";
        case sim::EKnob::Survivors:
            return "survivors";
        case sim::EKnob::Case:
            return "case";
    }
    return "";
}

// Every byte value has a Latin-1 character, so no error handler is named: 0xE9 becomes U+00E9.
py::str Latin1(std::string_view Bytes) {
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeLatin1(Bytes.data(), static_cast<Py_ssize_t>(Bytes.size()), nullptr));
}

template <typename T>
T WholeArgument(const py::handle& Value, const char* Name, T Min, T Max, std::string_view Option) {
    return sim::ReadWhole<T>(IntText(Value, Name), Min, Max, Option);
}

// The template's body is in this file, so other files can link only against the types instantiated
// here; another T needs its own line.
template int64_t WholeArgument(const py::handle&, const char*, int64_t, int64_t, std::string_view);
template uint32_t WholeArgument(const py::handle&, const char*, uint32_t, uint32_t,
                                std::string_view);

int64_t CyclesArgument(const py::handle& Value, const char* Name) {
    return WholeArgument<int64_t>(Value, Name, 0, std::numeric_limits<int64_t>::max(), "--cycles");
}

uint32_t SeedArgument(const py::handle& Value) {
    return WholeArgument<uint32_t>(Value, "seed", 0, std::numeric_limits<uint32_t>::max(),
                                   "--seed");
}

std::string TypedText(const py::handle& Value, const char* Name) {
    if (py::isinstance<py::bytes>(Value)) {
        // Every byte is a Latin-1 character, which the model takes back as that very byte.
        return Utf8Of(Latin1(std::string(py::reinterpret_borrow<py::bytes>(Value))));
    }
    if (!py::isinstance<py::str>(Value)) {
        WrongType(Value, Name, "a str or bytes");
    }
    return Utf8Of(Value);
}

std::string FoodText(const py::handle& Value) {
    if (py::isinstance<py::str>(Value)) {
        return TypedText(Value, "food");
    }
    return IntText(Value, "food");
}

// Both forms end as one text, so ReadSize judges them alike: (40, 30) becomes "40x30". A
// sequence's length is checked before its items are read, and each item must be an int.
void TankSize(const py::handle& Value, int32_t& Width, int32_t& Height) {
    std::string Text;
    if (py::isinstance<py::str>(Value)) {
        Text = TypedText(Value, "tank");
    } else if (py::isinstance<py::tuple>(Value) || py::isinstance<py::list>(Value)) {
        const py::sequence Size = py::reinterpret_borrow<py::sequence>(Value);
        if (Size.size() != 2) {
            throw py::type_error("tank must be (width, height), not a sequence of " +
                                 std::to_string(Size.size()));
        }
        Text = IntText(Size[0], "tank's width") + "x" + IntText(Size[1], "tank's height");
    } else {
        WrongType(Value, "tank", "(width, height) or \"WxH\"");
    }
    sim::ReadSize(Text, Width, Height, "--tank");
}

}  // namespace kelvor::python
