package com.velmora;

import java.io.File;
import java.io.IOException;
import java.lang.ref.Cleaner;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.concurrent.locks.ReadWriteLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

/** The Java half of one JniJava: it loads the library's classes and carries their calls to the game until it closes. */
public final class Interop {
    private static final Cleaner CLEANER = Cleaner.create();
    private static volatile Interop current;

    private final URLClassLoader loader;

    /** Calls into the game share this lock; closing takes it alone, and so waits for them. */
    private final ReadWriteLock door = new ReentrantReadWriteLock();

    /** The address of the JniJava; 0 once that is gone. */
    private long peer;

    private Interop(long peer, URL[] classPath) {
        this.peer = peer;
        loader = new URLClassLoader(classPath, Interop.class.getClassLoader());
    }

    /** Gives a text to the behaviours of the named node, in the game's next frame. Any thread may call this. */
    public static void sendMessage(String node, String method, String text) {
        Interop interop = current;
        if (interop != null)
            interop.whileOpen(() -> nativeMessage(new Object[] {node, method, text}));
    }

    public static Interop open(long peer, String classPath) throws IOException {
        String[] entries = classPath.split(File.pathSeparator);
        URL[] urls = new URL[entries.length];
        for (int i = 0; i < entries.length; ++i)
            urls[i] = new File(entries[i]).toURI().toURL();
        current = new Interop(peer, urls);
        return current;
    }

    public void close() {
        door.writeLock().lock();
        peer = 0;
        door.writeLock().unlock();
        if (current == this)
            current = null;
    }

    public Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name, true, loader);
    }

    public Object newProxy(String interfaceName, long id) throws ClassNotFoundException {
        Class<?>[] interfaces = {findClass(interfaceName)};
        Object proxy = Proxy.newProxyInstance(loader, interfaces, (self, method, args) -> {
            if (method.getDeclaringClass() == Object.class)
                return callAsPlainObject(self, method, args);
            whileOpen(() -> nativeCall(peer, id, method.getName(), args));
            return null;
        });
        CLEANER.register(proxy, () -> whileOpen(() -> nativeRelease(peer, id)));
        return proxy;
    }

    private static Object callAsPlainObject(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "equals": return proxy == args[0];
            case "hashCode": return System.identityHashCode(proxy);
            default: return proxy.getClass().getName();
        }
    }

    private void whileOpen(Runnable call) {
        door.readLock().lock();
        try {
            if (peer != 0)
                call.run();
        } finally {
            door.readLock().unlock();
        }
    }

    private static native void nativeCall(long peer, long id, String method, Object[] args);
    private static native void nativeRelease(long peer, long id);
    private static native void nativeMessage(Object[] nodeMethodText);
}
