package com.velmora;

import java.lang.invoke.MethodType;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;

/** Turns the game's values into objects and back, and calls methods with them. Only Jni.cpp uses this. */
final class Values {
    /** In the order of Kind in Jni.cpp. */
    private enum Kind { NULL, BOOLEAN, INT, LONG, DOUBLE, TEXT, OBJECT }

    private Values() {}

    static Object[] newArray(int length) { return new Object[length]; }
    static Object of(boolean value) { return value; }
    static Object of(int value) { return value; }
    static Object of(long value) { return value; }
    static Object of(double value) { return value; }
    static Object of(byte[] utf8) { return new String(utf8, StandardCharsets.UTF_8); }

    static long toLong(Object value) {
        return value instanceof Boolean ? ((Boolean) value ? 1 : 0) : ((Number) value).longValue();
    }

    static double toDouble(Object value) { return ((Number) value).doubleValue(); }
    static byte[] toText(Object value) { return value.toString().getBytes(StandardCharsets.UTF_8); }

    static int kindOf(Object value) {
        Kind kind = value == null ? Kind.NULL
                : value instanceof Boolean ? Kind.BOOLEAN
                : value instanceof Integer ? Kind.INT
                : value instanceof Long ? Kind.LONG
                : value instanceof Double || value instanceof Float ? Kind.DOUBLE
                : value instanceof String ? Kind.TEXT
                : Kind.OBJECT;
        return kind.ordinal();
    }

    /** A class as the target stands for its static methods and, by the name "<init>", for its constructors. */
    static Object invoke(Object target, String name, Object[] args) throws Throwable {
        boolean isClass = target instanceof Class;
        boolean constructs = isClass && name.equals("<init>");
        Class<?> type = isClass ? (Class<?>) target : target.getClass();

        Executable best = null;
        int bestFit = -1;
        for (Executable candidate : constructs ? type.getConstructors() : type.getMethods()) {
            boolean named = candidate.getName().equals(name) && Modifier.isStatic(candidate.getModifiers()) == isClass;
            int fit = constructs || named ? fit(candidate.getParameterTypes(), args) : -1;
            if (fit > bestFit) {
                best = candidate;
                bestFit = fit;
            }
        }
        if (best == null)
            throw new NoSuchMethodException(type.getName() + "." + name);

        try {
            return constructs ? ((Constructor<?>) best).newInstance(args) : ((Method) best).invoke(target, args);
        } catch (InvocationTargetException wrapper) {
            throw wrapper.getCause();
        }
    }

    /** How many arguments have exactly their parameter's type; -1 when one cannot be passed at all. */
    private static int fit(Class<?>[] parameters, Object[] args) {
        if (parameters.length != args.length)
            return -1;
        int exact = 0;
        for (int i = 0; i < args.length; ++i) {
            Class<?> boxed = MethodType.methodType(parameters[i]).wrap().returnType();
            if (args[i] == null ? parameters[i].isPrimitive() : !boxed.isInstance(args[i]))
                return -1;
            if (args[i] != null && args[i].getClass() == boxed)
                ++exact;
        }
        return exact;
    }
}
