package scales.bench;

import com.qelvo.psychological.scalesJNI.Deliverable;
import com.qelvo.psychological.scalesJNI.XScale;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import scales.test.Host;

/** Direct calls into the built deliverables, and the sheets the benchmarks time. */
final class Calls {
  /** One call: two arguments in, the reply out. */
  interface Call {
    String call(String answers, String template);
  }

  /** Sheets written by scales_bench --write-sheets, else the bundled examples. */
  static final Path SHEETS = Path.of(System.getProperty("scales.sheets", Host.ROOT.resolve("examples").toString()));

  private static final XScale HOST = new XScale();

  private Calls() {}

  static List<Deliverable> built() {
    return List.of(Deliverable.values());
  }

  static String sheet(Deliverable d, String file) {
    Path path = SHEETS.resolve(d.name()).resolve(file);
    return Files.exists(path) ? Host.read(path) : Host.example(d, file);
  }

  /** The native method bound once, so that a call costs no reflective look-up. */
  static Call of(Deliverable d) {
    XScale.load(Host.LIBRARIES, d);
    MethodHandle handle;
    try {
      handle = MethodHandles.publicLookup()
          .findVirtual(XScale.class, d.method(), MethodType.methodType(String.class, String.class, String.class))
          .bindTo(HOST);
    } catch (ReflectiveOperationException e) {
      throw new IllegalStateException(e);
    }
    return (answers, template) -> {
      try {
        return (String) handle.invokeExact(answers, template);
      } catch (Throwable t) {
        throw new IllegalStateException(d + " threw", t);
      }
    };
  }

  /** Resident memory of this process in KiB, from /proc/self/status. */
  static long residentKiB() {
    try {
      for (String line : Files.readAllLines(Path.of("/proc/self/status")))
        if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
    } catch (java.io.IOException e) {
      throw new java.io.UncheckedIOException(e);
    }
    throw new IllegalStateException("no VmRSS line");
  }
}
