package scales.test;

import com.qelvo.psychological.scalesJNI.Deliverable;
import com.qelvo.psychological.scalesJNI.XScale;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.EnumSet;
import java.util.Set;

/** The built libraries, loaded once per JVM through the stand-in host class. */
public final class Host {
  public static final Path LIBRARIES = Path.of(System.getProperty("scales.libraries", "build/lib"));
  public static final Path ROOT = Path.of(System.getProperty("scales.root", "."));
  public static final String ERROR_REPLY = "error，jsonArray or resultJson为空.";

  private static final XScale HOST = new XScale();
  private static final Set<Deliverable> LOADED = EnumSet.noneOf(Deliverable.class);

  private Host() {}

  public static String call(Deliverable deliverable, String answers, String template) {
    synchronized (LOADED) {
      if (LOADED.add(deliverable)) XScale.load(LIBRARIES, deliverable);
    }
    return deliverable.call(HOST, answers, template);
  }

  /** The parsed reply; fails when the reply is no document. */
  public static Json.Obj document(Deliverable deliverable, String answers, String template) {
    return (Json.Obj) Json.parse(call(deliverable, answers, template));
  }

  public static String read(Path file) {
    try {
      return Files.readString(file, StandardCharsets.UTF_8);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** The bundled example sheet of a deliverable: "answers.json" or "template.json". */
  public static String example(Deliverable deliverable, String file) {
    return read(ROOT.resolve("examples").resolve(deliverable.name()).resolve(file));
  }
}
