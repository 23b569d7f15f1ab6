<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutView</name>
    <message>
        <source>Lumora Support</source>
        <translation>Lumora-Support</translation>
    </message>
    <message>
        <source>by Kestrine Studio</source>
        <translation>von Kestrine Studio</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>More from the Developer</source>
        <translation>Mehr vom Entwickler</translation>
    </message>
    <message>
        <source>Vireo: Music Wallpapers</source>
        <translation>Vireo: Musik-Hintergründe</translation>
    </message>
    <message>
        <source>Music Wallpapers</source>
        <translation>Musik-Hintergründe</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Request a Symbol</source>
        <translation>Symbol anfragen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
</context>
<context>
    <name>AddAppButton</name>
    <message>
        <source>Add App to Theme...</source>
        <translation>App zum Theme hinzufügen …</translation>
    </message>
</context>
<context>
    <name>AppList</name>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Add Apps from This Desktop</source>
        <translation>Apps von diesem Desktop hinzufügen</translation>
    </message>
</context>
<context>
    <name>AppSettingsView</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>AppTextField</name>
    <message>
        <source>Clear text</source>
        <translation>Text löschen</translation>
    </message>
</context>
<context>
    <name>ApplyToDesktopButton</name>
    <message>
        <source>Applying to This Desktop…</source>
        <translation>Wird auf diesen Desktop angewendet …</translation>
    </message>
    <message>
        <source>Apply to This Desktop</source>
        <translation>Auf diesen Desktop anwenden</translation>
    </message>
</context>
<context>
    <name>BackControl</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>BackgroundListView</name>
    <message>
        <source>Remove Background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>Backups can only be saved to a folder on this computer.</source>
        <translation>Backups können nur in einem Ordner auf diesem Computer gesichert werden.</translation>
    </message>
    <message>
        <source>A backup is being written. Try again when it is done.</source>
        <translation>Ein Backup wird gerade geschrieben. Versuche es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Only files on this computer can be opened.</source>
        <translation>Nur Dateien auf diesem Computer können geöffnet werden.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Es ist kein Backup gewählt.</translation>
    </message>
    <message>
        <source>The wallpaper is being changed by another window. Try again when it is done.</source>
        <translation>Das Hintergrundbild wird gerade in einem anderen Fenster geändert. Versuche es erneut, wenn es fertig ist.</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>Its list %1 is not a JSON array.</source>
        <translation>Seine Liste %1 ist kein JSON-Array.</translation>
    </message>
    <message>
        <source>Its list %1 holds a record that is not whole.</source>
        <translation>Seine Liste %1 enthält einen unvollständigen Eintrag.</translation>
    </message>
    <message>
        <source>Its preferences are not a JSON object.</source>
        <translation>Seine Einstellungen sind kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Its picture &quot;%1&quot; has a name that is not a plain file name.</source>
        <translation>Sein Bild „%1“ hat einen Namen, der kein einfacher Dateiname ist.</translation>
    </message>
    <message>
        <source>Its picture &quot;%1&quot; was refused: %2</source>
        <translation>Sein Bild „%1“ wurde abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>BackupSection</name>
    <message>
        <source>A backup holds your themes, apps, custom icons and pictures, the wallpaper and the settings.</source>
        <translation>Ein Backup enthält deine Themes, Apps, eigenen Symbole und Bilder, das Hintergrundbild und die Einstellungen.</translation>
    </message>
    <message>
        <source>%1 installed theme</source>
        <translation>%1 installiertes Theme</translation>
    </message>
    <message>
        <source>%1 installed themes</source>
        <translation>%1 installierte Themes</translation>
    </message>
    <message>
        <source>%1 app</source>
        <translation>%1 App</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <translation>%1 Apps</translation>
    </message>
    <message>
        <source>%1 custom picture</source>
        <translation>%1 eigenes Bild</translation>
    </message>
    <message>
        <source>%1 custom pictures</source>
        <translation>%1 eigene Bilder</translation>
    </message>
    <message>
        <source>A wallpaper</source>
        <translation>Ein Hintergrundbild</translation>
    </message>
    <message>
        <source>No wallpaper</source>
        <translation>Kein Hintergrundbild</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Backup erstellen …</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Backup erstellen</translation>
    </message>
    <message>
        <source>Lumora backups (*%1)</source>
        <translation>Lumora-Backups (*%1)</translation>
    </message>
    <message>
        <source>Restore from Backup…</source>
        <translation>Aus Backup wiederherstellen …</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Backed Up</source>
        <translation>Backup erstellt</translation>
    </message>
    <message>
        <source>Saved as %1: %2.</source>
        <translation>Gesichert als %1: %2.</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Your data was replaced by the backup&apos;s. To undo, restore the backup made of it just before:
%1</source>
        <translation>Deine Daten wurden durch die des Backups ersetzt. Zum Rückgängigmachen stelle das Backup wieder her, das kurz davor von ihnen erstellt wurde:
%1</translation>
    </message>
    <message>
        <source>Not Backed Up</source>
        <translation>Kein Backup erstellt</translation>
    </message>
    <message>
        <source>%1 Cannot Be Restored</source>
        <translation>%1 kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Not Restored</source>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Restore %1?</source>
        <translation>%1 wiederherstellen?</translation>
    </message>
    <message>
        <source>This replaces your themes, apps, pictures and settings. They are kept as a backup first, so you can undo.</source>
        <translation>Dies ersetzt deine Themes, Apps, Bilder und Einstellungen. Sie werden zuerst als Backup aufbewahrt, sodass du es rückgängig machen kannst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChooseImageButton</name>
    <message>
        <source>Choose Image</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Hex colour</source>
        <translation>Hex-Farbe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>More Colours</source>
        <translation>Weitere Farben</translation>
    </message>
</context>
<context>
    <name>CustomImageView</name>
    <message>
        <source>Import custom icon</source>
        <translation>Eigenes Symbol importieren</translation>
    </message>
    <message>
        <source>About custom icons</source>
        <translation>Über eigene Symbole</translation>
    </message>
    <message>
        <source>Delete Icon?</source>
        <translation>Symbol löschen?</translation>
    </message>
    <message>
        <source>Custom Icons</source>
        <translation>Eigene Symbole</translation>
    </message>
    <message>
        <source>Image must be a PNG</source>
        <translation>Das Bild muss ein PNG sein</translation>
    </message>
    <message>
        <source>Image can&apos;t be imported</source>
        <translation>Bild kann nicht importiert werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this icon?</source>
        <translation>Möchtest du dieses Symbol wirklich löschen?</translation>
    </message>
    <message>
        <source>Import a png image with a transparent background from your photo library using the plus button. Hold down on icons to delete</source>
        <translation>Importiere mit der Plus-Taste ein PNG-Bild mit transparentem Hintergrund aus deiner Fotomediathek. Halte Symbole gedrückt, um sie zu löschen</translation>
    </message>
    <message>
        <source>Image must have a transparent background.</source>
        <translation>Das Bild muss einen transparenten Hintergrund haben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomLayerView</name>
    <message>
        <source>Import Custom Image</source>
        <translation>Eigenes Bild importieren</translation>
    </message>
    <message>
        <source>About custom images</source>
        <translation>Über eigene Bilder</translation>
    </message>
    <message>
        <source>Delete Image?</source>
        <translation>Bild löschen?</translation>
    </message>
    <message>
        <source>Custom Images</source>
        <translation>Eigene Bilder</translation>
    </message>
    <message>
        <source>Image can&apos;t be imported</source>
        <translation>Bild kann nicht importiert werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? It will be removed from all existing themes. This action cannot be undone.</source>
        <translation>Möchtest du dieses Bild wirklich löschen? Es wird aus allen vorhandenen Themes entfernt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Import an image from your photo library using the plus button. Hold down on images to delete.</source>
        <translation>Importiere mit der Plus-Taste ein Bild aus deiner Fotomediathek. Halte Bilder gedrückt, um sie zu löschen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomSectionHeader</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>CustomThemeView</name>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The symbol may be hard to see on this background.</source>
        <translation>Das Symbol ist auf diesem Hintergrund womöglich schwer zu erkennen.</translation>
    </message>
    <message>
        <source>Theme Name</source>
        <translation>Name des Themes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Stripe </source>
        <translation>Streifen </translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Foreground Image</source>
        <translation>Vordergrundbild</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Symbol Color</source>
        <translation>Symbolfarbe</translation>
    </message>
    <message>
        <source>Symbol Image</source>
        <translation>Symbolbild</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Theme Name Required</source>
        <translation>Name des Themes erforderlich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DesktopAppRow</name>
    <message>
        <source>%1, in the list</source>
        <translation>%1, in der Liste</translation>
    </message>
    <message>
        <source>In the list</source>
        <translation>In der Liste</translation>
    </message>
</context>
<context>
    <name>DesktopAppsView</name>
    <message>
        <source>This Desktop&apos;s Apps</source>
        <translation>Apps dieses Desktops</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No installed apps were found on this desktop.</source>
        <translation>Auf diesem Desktop wurden keine installierten Apps gefunden.</translation>
    </message>
</context>
<context>
    <name>DesktopIconsOutcome</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DetailedMyThemeView</name>
    <message>
        <source>Reapply Theme</source>
        <translation>Theme erneut anwenden</translation>
    </message>
    <message>
        <source>Remove Theme</source>
        <translation>Theme entfernen</translation>
    </message>
    <message>
        <source>In My Themes</source>
        <translation>In „Meine Themes“</translation>
    </message>
</context>
<context>
    <name>DetailedThemeView</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Are you enjoying Lumora?</source>
        <translation>Gefällt dir Lumora?</translation>
    </message>
    <message>
        <source>No :(</source>
        <translation>Nein :(</translation>
    </message>
    <message>
        <source>Yes :)</source>
        <translation>Ja :)</translation>
    </message>
    <message>
        <source>I&apos;m sorry to hear that! Can you spare a minute to let me know how I can improve the app?</source>
        <translation>Das tut mir leid! Hast du eine Minute Zeit, mir zu sagen, wie ich die App verbessern kann?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Lumora Feedback</source>
        <translation>Lumora-Feedback</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>EditAppView</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Remove App</source>
        <translation>App entfernen</translation>
    </message>
</context>
<context>
    <name>EditableRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>Saving was cancelled. No icons were saved and the theme was not installed.</source>
        <translation>Das Sichern wurde abgebrochen. Es wurden keine Symbole gesichert und das Theme wurde nicht installiert.</translation>
    </message>
    <message>
        <source>Saving was cancelled. %1 of %2 icons were saved to your photos; the theme was not installed.</source>
        <translation>Das Sichern wurde abgebrochen. %1 von %2 Symbolen wurden in deinen Fotos gesichert; das Theme wurde nicht installiert.</translation>
    </message>
    <message>
        <source>Saving was cancelled. %1 of %2 icons were saved to your photos, in %3; the theme was not installed.</source>
        <translation>Das Sichern wurde abgebrochen. %1 von %2 Symbolen wurden in deinen Fotos gesichert, in %3; das Theme wurde nicht installiert.</translation>
    </message>
    <message>
        <source>The picture chosen as the icon of %1 is missing or cannot be read. Choose another icon for it in your app list; the theme was not saved.</source>
        <translation>Das als Symbol für %1 gewählte Bild fehlt oder kann nicht gelesen werden. Wähle in deiner App-Liste ein anderes Symbol dafür; das Theme wurde nicht gesichert.</translation>
    </message>
    <message>
        <source>The icon for %1 could not be saved to your photos. The theme was not saved; please try again.</source>
        <translation>Das Symbol für %1 konnte nicht in deinen Fotos gesichert werden. Das Theme wurde nicht gesichert; bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>%1 of %2 icons could not be saved to your photos: %3. The theme was not saved; please try again.</source>
        <translation>%1 von %2 Symbolen konnten nicht in deinen Fotos gesichert werden: %3. Das Theme wurde nicht gesichert; bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The icons could not be saved to your photos (%1). The theme was not saved; please try again.</source>
        <translation>Die Symbole konnten nicht in deinen Fotos gesichert werden (%1). Das Theme wurde nicht gesichert; bitte versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ForegroundImageListView</name>
    <message>
        <source>Remove Foreground</source>
        <translation>Vordergrund entfernen</translation>
    </message>
</context>
<context>
    <name>GallerySection</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Wallpaper-Inspired</source>
        <translation>Vom Hintergrundbild inspiriert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HoldableTile</name>
    <message>
        <source>Hold it or press Delete to delete it.</source>
        <translation>Halte es gedrückt oder drücke Entf, um es zu löschen.</translation>
    </message>
</context>
<context>
    <name>IconListView</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Request additional symbols</source>
        <translation>Weitere Symbole anfragen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Try a different term.</source>
        <translation>Versuche einen anderen Begriff.</translation>
    </message>
</context>
<context>
    <name>IconSizeView</name>
    <message>
        <source>Symbol Size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Symbolgröße</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>The picture chooser did not load.</source>
        <translation>Die Bildauswahl wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Choose Pictures</source>
        <translation>Bilder können nicht ausgewählt werden</translation>
    </message>
    <message>
        <source>The picture chooser could not be loaded because part of Lumora is missing. Reinstall Lumora, then try again.</source>
        <translation>Die Bildauswahl konnte nicht geladen werden, weil ein Teil von Lumora fehlt. Installiere Lumora neu und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IntroductionSlidesView</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Apps hinzufügen</translation>
    </message>
</context>
<context>
    <name>KeptAsideNotice</name>
    <message>
        <source>Saved List Could Not Be Read</source>
        <translation>Gesicherte Liste konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Lumora started that list again from its default. Your old file was kept here:</source>
        <translation>Lumora hat diese Liste mit ihrem Standardinhalt neu begonnen. Deine alte Datei wurde hier aufbewahrt:</translation>
    </message>
    <message>
        <source>Lumora started those lists again from their defaults. Your old files were kept here:</source>
        <translation>Lumora hat diese Listen mit ihrem Standardinhalt neu begonnen. Deine alten Dateien wurden hier aufbewahrt:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between controls</source>
        <translation>Zwischen Bedienelementen wechseln</translation>
    </message>
    <message>
        <source>Return, Space</source>
        <translation>Eingabe, Leertaste</translation>
    </message>
    <message>
        <source>Press the control in focus</source>
        <translation>Das fokussierte Bedienelement drücken</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back, or close the sheet</source>
        <translation>Zurückgehen oder das Blatt schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Strg+W</translation>
    </message>
    <message>
        <source>Close the sheet, or the window</source>
        <translation>Das Blatt oder das Fenster schließen</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Lumora beenden</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Undo in the theme editor</source>
        <translation>Im Theme-Editor widerrufen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>Redo in the theme editor</source>
        <translation>Im Theme-Editor wiederholen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show these shortcuts</source>
        <translation>Diese Tastenkürzel anzeigen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>LinkFailedNotice</name>
    <message>
        <source>Link Could Not Be Opened</source>
        <translation>Link konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Nothing on this computer opens this address. Copy it to open it elsewhere.</source>
        <translation>Auf diesem Computer öffnet nichts diese Adresse. Kopiere sie, um sie anderswo zu öffnen.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Lumora</source>
        <translation>Lumora</translation>
    </message>
</context>
<context>
    <name>MyThemesGalleryView</name>
    <message>
        <source>My Themes</source>
        <translation>Meine Themes</translation>
    </message>
    <message>
        <source>Add Theme</source>
        <translation>Theme hinzufügen</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Custom Theme</source>
        <translation>Eigenes Theme</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Filter Custom</source>
        <translation>Eigene anzeigen</translation>
    </message>
    <message>
        <source>No themes found 👀</source>
        <translation>Keine Themes gefunden 👀</translation>
    </message>
    <message>
        <source>Try a different filter.</source>
        <translation>Versuche einen anderen Filter.</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Import Theme…</source>
        <translation>Theme importieren …</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Theme importieren</translation>
    </message>
    <message>
        <source>Theme files (*%1)</source>
        <translation>Theme-Dateien (*%1)</translation>
    </message>
</context>
<context>
    <name>NewAppIconButton</name>
    <message>
        <source>Add Icon</source>
        <translation>Symbol hinzufügen</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Symbol ändern</translation>
    </message>
</context>
<context>
    <name>NewAppView</name>
    <message>
        <source>App Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>NewUserAppsView</name>
    <message>
        <source>Choose Theme</source>
        <translation>Theme auswählen</translation>
    </message>
</context>
<context>
    <name>NoFavoritesButton</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
</context>
<context>
    <name>PhotoAccessPrompt</name>
    <message>
        <source>“Lumora” Would Like to Add to your Photos</source>
        <translation>„Lumora“ möchte deinen Fotos etwas hinzufügen</translation>
    </message>
    <message>
        <source>Lumora</source>
        <translation>Lumora</translation>
    </message>
    <message>
        <source>Lumora saves your theme’s icons to your photo library, so that you can use them for your home screen.</source>
        <translation>Lumora sichert die Symbole deines Themes in deiner Fotomediathek, damit du sie für deinen Home-Bildschirm verwenden kannst.</translation>
    </message>
    <message>
        <source>Photos access is restricted on this device.</source>
        <translation>Der Zugriff auf Fotos ist auf diesem Gerät eingeschränkt.</translation>
    </message>
    <message>
        <source>Allow Photos Access</source>
        <translation>Zugriff auf Fotos erlauben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Add Photos Only</source>
        <translation>Nur Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PictureChooserSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Choose a picture from another folder</source>
        <translation>Ein Bild aus einem anderen Ordner auswählen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>%1, can&apos;t be used</source>
        <translation>%1, nicht verwendbar</translation>
    </message>
    <message>
        <source>Can&apos;t Be Used</source>
        <translation>Nicht verwendbar</translation>
    </message>
    <message>
        <source>No Pictures</source>
        <translation>Keine Bilder</translation>
    </message>
    <message>
        <source>Your Pictures folder has no PNG or JPEG pictures. Tap Browse… to choose one from another folder.</source>
        <translation>Dein Bilder-Ordner enthält keine PNG- oder JPEG-Bilder. Tippe auf „Durchsuchen …“, um eines aus einem anderen Ordner auszuwählen.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Only PNG and JPEG pictures can be imported.</source>
        <translation>Nur PNG- und JPEG-Bilder können importiert werden.</translation>
    </message>
    <message>
        <source>The picture&apos;s file is too large to import.</source>
        <translation>Die Bilddatei ist zu groß zum Importieren.</translation>
    </message>
    <message>
        <source>The picture is too large to import.</source>
        <translation>Das Bild ist zu groß zum Importieren.</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete.</source>
        <translation>Das Bild ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The picture needs too much memory to open.</source>
        <translation>Das Bild braucht zum Öffnen zu viel Speicher.</translation>
    </message>
    <message>
        <source>The picture is too narrow or too wide to import.</source>
        <translation>Das Bild ist zu schmal oder zu breit zum Importieren.</translation>
    </message>
    <message>
        <source>The picture is stored in too many passes to open.</source>
        <translation>Das Bild ist in zu vielen Durchgängen gespeichert, um es zu öffnen.</translation>
    </message>
    <message>
        <source>The picture&apos;s import was stopped.</source>
        <translation>Der Import des Bildes wurde angehalten.</translation>
    </message>
    <message>
        <source>The picture is reached through a link that leads out of the app&apos;s folder.</source>
        <translation>Das Bild liegt hinter einer Verknüpfung, die aus dem Ordner der App hinausführt.</translation>
    </message>
</context>
<context>
    <name>PortalFileBrowser</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>The file chooser closed unexpectedly.</source>
        <translation>Die Dateiauswahl wurde unerwartet geschlossen.</translation>
    </message>
</context>
<context>
    <name>RemixLink</name>
    <message>
        <source>Remix</source>
        <translation>Remixen</translation>
    </message>
</context>
<context>
    <name>RestoreDesktopIconsButton</name>
    <message>
        <source>Restoring Original Icons…</source>
        <translation>Originalsymbole werden wiederhergestellt …</translation>
    </message>
    <message>
        <source>Restore Original Icons</source>
        <translation>Originalsymbole wiederherstellen</translation>
    </message>
</context>
<context>
    <name>RowHeader</name>
    <message>
        <source>See All</source>
        <translation>Alle anzeigen</translation>
    </message>
</context>
<context>
    <name>SaveFailedNotice</name>
    <message>
        <source>Change Could Not Be Saved</source>
        <translation>Änderung konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Lumora could not write your saved list, so this change lasts only until Lumora quits: %1.</source>
        <translation>Lumora konnte deine gesicherte Liste nicht schreiben, daher gilt diese Änderung nur, bis Lumora beendet wird: %1.</translation>
    </message>
    <message>
        <source>Lumora could not remember your answer about Photos, so it will ask again next time: %1.</source>
        <translation>Lumora konnte sich deine Antwort zu Fotos nicht merken und wird beim nächsten Mal erneut fragen: %1.</translation>
    </message>
    <message>
        <source>Lumora could not write your settings, so this change lasts only until Lumora quits: %1.</source>
        <translation>Lumora konnte deine Einstellungen nicht schreiben, daher gilt diese Änderung nur, bis Lumora beendet wird: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveImagesButton</name>
    <message>
        <source>Save Theme to Photos</source>
        <translation>Theme in Fotos sichern</translation>
    </message>
    <message>
        <source>Saving icons… %1 of %2</source>
        <translation>Symbole werden gesichert … %1 von %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Photos Access Required</source>
        <translation>Zugriff auf Fotos erforderlich</translation>
    </message>
    <message>
        <source>Lumora needs access to save to your photos library to save theme icons. Please enable photos access in the Settings app to download themes.</source>
        <translation>Lumora braucht Zugriff auf deine Fotomediathek, um die Symbole des Themes zu sichern. Bitte erlaube den Zugriff auf Fotos in der App „Einstellungen“, um Themes zu laden.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Icons Not Saved</source>
        <translation>Symbole nicht gesichert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveShortcutView</name>
    <message>
        <source>How to Install Theme</source>
        <translation>So installierst du das Theme</translation>
    </message>
</context>
<context>
    <name>SavedIconsPanel</name>
    <message>
        <source>Icons Saved</source>
        <translation>Symbole gesichert</translation>
    </message>
    <message>
        <source>1 icon was saved to your photos, in this folder:</source>
        <translation>1 Symbol wurde in deinen Fotos gesichert, in diesem Ordner:</translation>
    </message>
    <message>
        <source>%1 icons were saved to your photos, in this folder:</source>
        <translation>%1 Symbole wurden in deinen Fotos gesichert, in diesem Ordner:</translation>
    </message>
    <message>
        <source>1 icon was saved to your photos.</source>
        <translation>1 Symbol wurde in deinen Fotos gesichert.</translation>
    </message>
    <message>
        <source>%1 icons were saved to your photos.</source>
        <translation>%1 Symbole wurden in deinen Fotos gesichert.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No file manager could open this folder. Open it yourself from the path above.</source>
        <translation>Kein Dateimanager konnte diesen Ordner öffnen. Öffne ihn selbst über den Pfad oben.</translation>
    </message>
    <message>
        <source>Next, follow the steps on this page to put them on your home screen.</source>
        <translation>Folge als Nächstes den Schritten auf dieser Seite, um sie auf deinen Home-Bildschirm zu bringen.</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>Lumora</source>
        <translation>Lumora</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralView</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themes</translation>
    </message>
    <message>
        <source>Compact Gallery</source>
        <translation>Kompakte Galerie</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Hide Wallpaper-inspired Themes</source>
        <translation>Vom Hintergrundbild inspirierte Themes ausblenden</translation>
    </message>
    <message>
        <source>Return Home After Installing Theme</source>
        <translation>Nach dem Installieren zum Anfang zurückkehren</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>Haptisches Feedback</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Share Lumora Analytics</source>
        <translation>Lumora-Analysedaten teilen</translation>
    </message>
    <message>
        <source>Lumora Privacy Policy</source>
        <translation>Lumora-Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>This setting applies lines around exported icon borders to prevent unwanted visual bugs in iOS 26. Please note that changing this setting is not recommended.</source>
        <translation>Diese Einstellung zieht Linien um die Ränder exportierter Symbole, um unerwünschte Darstellungsfehler in iOS 26 zu verhindern. Es wird nicht empfohlen, diese Einstellung zu ändern.</translation>
    </message>
    <message>
        <source>Apply Frame to Prevent Icon Masking</source>
        <translation>Rahmen anwenden, um Symbolmaskierung zu verhindern</translation>
    </message>
</context>
<context>
    <name>SettingsLink</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Symbol Size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Wallpaper Preview</source>
        <translation>Hintergrundvorschau</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Rate Lumora</source>
        <translation>Lumora bewerten</translation>
    </message>
    <message>
        <source>Restoring Original Icons…</source>
        <translation>Originalsymbole werden wiederhergestellt …</translation>
    </message>
    <message>
        <source>Restore Original Icons</source>
        <translation>Originalsymbole wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ShareManifest</name>
    <message>
        <source>It is not a Lumora theme file: it has no manifest.</source>
        <translation>Das ist keine Lumora-Theme-Datei: Ihr fehlt das Manifest.</translation>
    </message>
    <message>
        <source>It is not a Lumora backup: it has no manifest.</source>
        <translation>Das ist kein Lumora-Backup: Ihm fehlt das Manifest.</translation>
    </message>
    <message>
        <source>Its manifest is not a JSON object.</source>
        <translation>Das Manifest ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>It is a theme file, not a backup.</source>
        <translation>Das ist eine Theme-Datei, kein Backup.</translation>
    </message>
    <message>
        <source>It is a backup, not a theme file.</source>
        <translation>Das ist ein Backup, keine Theme-Datei.</translation>
    </message>
    <message>
        <source>Its manifest does not say what it holds.</source>
        <translation>Das Manifest sagt nicht, was es enthält.</translation>
    </message>
    <message>
        <source>Its manifest names no format version.</source>
        <translation>Das Manifest nennt keine Formatversion.</translation>
    </message>
    <message>
        <source>It was made in format %1 by a newer version of Lumora%2; this version reads format %3.x. Update Lumora to open it.</source>
        <translation>Es wurde im Format %1 von einer neueren Version von Lumora%2 erstellt; diese Version liest Format %3.x. Aktualisiere Lumora, um es zu öffnen.</translation>
    </message>
    <message>
        <source>Its format %1 is not one Lumora ever wrote.</source>
        <translation>Das Format %1 hat Lumora nie geschrieben.</translation>
    </message>
</context>
<context>
    <name>ShareThemeButton</name>
    <message>
        <source>Share Theme…</source>
        <translation>Theme teilen …</translation>
    </message>
    <message>
        <source>Share Theme</source>
        <translation>Theme teilen</translation>
    </message>
    <message>
        <source>Theme files (*%1)</source>
        <translation>Theme-Dateien (*%1)</translation>
    </message>
    <message>
        <source>“%1” was saved as %2. Send that file to a friend: opening it in Lumora shows the theme.</source>
        <translation>„%1“ wurde als %2 gesichert. Schicke diese Datei einem Freund: In Lumora geöffnet, zeigt sie das Theme.</translation>
    </message>
    <message>
        <source>Theme Saved</source>
        <translation>Theme gesichert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The Theme Was Not Saved</source>
        <translation>Das Theme wurde nicht gesichert</translation>
    </message>
</context>
<context>
    <name>SimplifyHomeScreenView</name>
    <message>
        <source>Simplify Your Home Screen</source>
        <translation>Vereinfache deinen Home-Bildschirm</translation>
    </message>
    <message>
        <source>A clean, minimal home screen makes your device more focused and creates a better canvas for beautiful themed icons</source>
        <translation>Ein aufgeräumter, schlichter Home-Bildschirm macht dein Gerät übersichtlicher und ist die bessere Leinwand für schöne Symbole im Theme-Stil</translation>
    </message>
    <message>
        <source>Take this as an opportunity to organize your apps</source>
        <translation>Nutze die Gelegenheit, deine Apps zu ordnen</translation>
    </message>
    <message>
        <source>Aim for a single page of your most essential apps</source>
        <translation>Beschränke dich auf eine Seite mit deinen wichtigsten Apps</translation>
    </message>
    <message>
        <source>Keep only apps you use daily on your home screen</source>
        <translation>Behalte nur Apps auf dem Home-Bildschirm, die du täglich nutzt</translation>
    </message>
    <message>
        <source>Use the App Library for everything else</source>
        <translation>Nutze die App-Mediathek für alles andere</translation>
    </message>
</context>
<context>
    <name>SplitRoundedBarButtonForNewUsers</name>
    <message>
        <source>Create Your Own Theme</source>
        <translation>Erstelle dein eigenes Theme</translation>
    </message>
</context>
<context>
    <name>StartAddingAppsView</name>
    <message>
        <source>Ready to Customize</source>
        <translation>Bereit zum Gestalten</translation>
    </message>
    <message>
        <source>Now you&apos;re ready to start adding apps to customize! Choose your most-used apps to create a beautiful, cohesive home screen.</source>
        <translation>Jetzt kannst du Apps zum Gestalten hinzufügen! Wähle deine meistgenutzten Apps für einen schönen, stimmigen Home-Bildschirm.</translation>
    </message>
    <message>
        <source>Start with your most essential apps</source>
        <translation>Beginne mit deinen wichtigsten Apps</translation>
    </message>
    <message>
        <source>You can always come back and change your selection</source>
        <translation>Du kannst jederzeit zurückkommen und deine Auswahl ändern</translation>
    </message>
    <message>
        <source>Try downloading multiple themes to mix and match for a unique look</source>
        <translation>Lade mehrere Themes und kombiniere sie für einen einzigartigen Look</translation>
    </message>
</context>
<context>
    <name>SymbolImageListView</name>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
</context>
<context>
    <name>ThemeFile</name>
    <message>
        <source>Its theme is missing or not a JSON object.</source>
        <translation>Ihr Theme fehlt oder ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Its theme lacks a field it needs or has one of the wrong type.</source>
        <translation>Ihrem Theme fehlt ein nötiges Feld, oder eines hat den falschen Typ.</translation>
    </message>
    <message>
        <source>Its picture &quot;%1&quot; has a name that is not a plain file name.</source>
        <translation>Ihr Bild „%1“ hat einen Namen, der kein einfacher Dateiname ist.</translation>
    </message>
    <message>
        <source>Its picture &quot;%1&quot; was refused: %2</source>
        <translation>Ihr Bild „%1“ wurde abgelehnt: %2</translation>
    </message>
    <message>
        <source>The pictures folder cannot be made: %1</source>
        <translation>Der Bilderordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The theme&apos;s pictures could not be saved: %1</source>
        <translation>Die Bilder des Themes konnten nicht gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ThemeFileController</name>
    <message>
        <source>Themes can only be saved to a folder on this computer.</source>
        <translation>Themes können nur in einem Ordner auf diesem Computer gesichert werden.</translation>
    </message>
    <message>
        <source>Another theme is being saved. Try again when it is done.</source>
        <translation>Ein anderes Theme wird gerade gesichert. Versuche es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Only files on this computer can be opened.</source>
        <translation>Nur Dateien auf diesem Computer können geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ThemeFileEvents</name>
    <message>
        <source>%1 Cannot Be Opened</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ThemeLink</name>
    <message>
        <source>theme</source>
        <translation>Theme</translation>
    </message>
</context>
<context>
    <name>UploadWallpaperView</name>
    <message>
        <source>Import Your Wallpaper</source>
        <translation>Importiere dein Hintergrundbild</translation>
    </message>
    <message>
        <source>Add your current wallpaper to create perfectly matched themes and preview icons before installing</source>
        <translation>Füge dein aktuelles Hintergrundbild hinzu, um perfekt passende Themes zu erstellen und Symbole vor dem Installieren anzusehen</translation>
    </message>
    <message>
        <source>Change Wallpaper</source>
        <translation>Hintergrundbild ändern</translation>
    </message>
    <message>
        <source>Choose Wallpaper</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <source>Select Wallpaper</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
</context>
<context>
    <name>VireoPromotionView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hey there! 👋</source>
        <translation>Hallo! 👋</translation>
    </message>
    <message>
        <source>Hello from the developer</source>
        <translation>Grüße vom Entwickler</translation>
    </message>
    <message>
        <source>I&apos;ve been working on something new...</source>
        <translation>Ich habe an etwas Neuem gearbeitet …</translation>
    </message>
    <message>
        <source>Since you love customizing your home screen with Lumora, I thought you&apos;d enjoy Vireo! It turns your Apple Music listening history into gorgeous wallpapers.</source>
        <translation>Weil du deinen Home-Bildschirm so gerne mit Lumora gestaltest, dachte ich, dir gefällt vielleicht Vireo! Es verwandelt deinen Apple-Music-Verlauf in wunderschöne Hintergrundbilder.</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Schau es dir an!</translation>
    </message>
    <message>
        <source>Not right now</source>
        <translation>Jetzt nicht</translation>
    </message>
</context>
<context>
    <name>WallpaperImportControl</name>
    <message>
        <source>Lumora could not save the picture (%1). Your earlier wallpaper and its themes are unchanged.</source>
        <translation>Lumora konnte das Bild nicht sichern (%1). Dein bisheriges Hintergrundbild und seine Themes sind unverändert.</translation>
    </message>
    <message>
        <source>Image can&apos;t be imported</source>
        <translation>Bild kann nicht importiert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wallpaper Could Not Be Saved</source>
        <translation>Hintergrundbild konnte nicht gesichert werden</translation>
    </message>
</context>
<context>
    <name>WallpaperSettingsView</name>
    <message>
        <source>Wallpaper Preview</source>
        <translation>Hintergrundvorschau</translation>
    </message>
    <message>
        <source>Import your current wallpaper using the button below. It will be used in previews, and wallpaper-inspired themes will be generated from its color palette.</source>
        <translation>Importiere dein aktuelles Hintergrundbild mit der Taste unten. Es wird in Vorschauen verwendet, und aus seiner Farbpalette werden vom Hintergrundbild inspirierte Themes erstellt.</translation>
    </message>
    <message>
        <source>Replace Wallpaper Preview</source>
        <translation>Hintergrundvorschau ersetzen</translation>
    </message>
</context>
<context>
    <name>WelcomeHeading</name>
    <message>
        <source>Welcome to </source>
        <translation>Willkommen bei </translation>
    </message>
    <message>
        <source>Lumora.</source>
        <translation>Lumora.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The file is damaged or cut off: it is empty.</source>
        <translation>Die Datei ist beschädigt oder abgeschnitten: Sie ist leer.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file holds two entries of one name.</source>
        <translation>Die Datei enthält zwei Einträge mit demselben Namen.</translation>
    </message>
    <message>
        <source>The file is damaged or cut off: it is not a whole zip archive (%1).</source>
        <translation>Die Datei ist beschädigt oder abgeschnitten: Sie ist kein vollständiges ZIP-Archiv (%1).</translation>
    </message>
    <message>
        <source>The file holds %1 entries; at most %2 are read.</source>
        <translation>Die Datei enthält %1 Einträge; höchstens %2 werden gelesen.</translation>
    </message>
    <message>
        <source>The file is damaged: entry %1 cannot be read.</source>
        <translation>Die Datei ist beschädigt: Eintrag %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file has an entry named &quot;%1&quot;, which would lie outside its folder.</source>
        <translation>Die Datei hat einen Eintrag namens „%1“, der außerhalb ihres Ordners läge.</translation>
    </message>
    <message>
        <source>The file holds two entries named &quot;%1&quot;.</source>
        <translation>Die Datei enthält zwei Einträge namens „%1“.</translation>
    </message>
    <message>
        <source>The file&apos;s entry &quot;%1&quot; is a link or a special file, not a plain file.</source>
        <translation>Der Eintrag „%1“ der Datei ist ein Link oder eine Spezialdatei, keine einfache Datei.</translation>
    </message>
    <message>
        <source>The file&apos;s entry &quot;%1&quot; is encrypted.</source>
        <translation>Der Eintrag „%1“ der Datei ist verschlüsselt.</translation>
    </message>
    <message>
        <source>The file&apos;s entry &quot;%1&quot; is packed in a way this app does not read.</source>
        <translation>Der Eintrag „%1“ der Datei ist auf eine Weise gepackt, die diese App nicht liest.</translation>
    </message>
    <message>
        <source>The file is damaged: the size of &quot;%1&quot; is not known.</source>
        <translation>Die Datei ist beschädigt: Die Größe von „%1“ ist unbekannt.</translation>
    </message>
    <message>
        <source>The file&apos;s entry &quot;%1&quot; unpacks to more than %2 MB.</source>
        <translation>Der Eintrag „%1“ der Datei entpackt sich zu mehr als %2 MB.</translation>
    </message>
    <message>
        <source>The file&apos;s entry &quot;%1&quot; unpacks to more than %2 times its packed size.</source>
        <translation>Der Eintrag „%1“ der Datei entpackt sich zu mehr als dem %2-Fachen seiner gepackten Größe.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MB.</source>
        <translation>Die Datei entpackt sich zu mehr als %1 MB.</translation>
    </message>
    <message>
        <source>The file holds another archive, &quot;%1&quot;.</source>
        <translation>Die Datei enthält ein weiteres Archiv, „%1“.</translation>
    </message>
    <message>
        <source>The file is damaged: &quot;%1&quot; cannot be opened (%2).</source>
        <translation>Die Datei ist beschädigt: „%1“ kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The file is damaged: &quot;%1&quot; cannot be unpacked (%2).</source>
        <translation>Die Datei ist beschädigt: „%1“ kann nicht entpackt werden (%2).</translation>
    </message>
    <message>
        <source>The file is damaged: &quot;%1&quot; is not the size it says.</source>
        <translation>Die Datei ist beschädigt: „%1“ hat nicht die angegebene Größe.</translation>
    </message>
</context>
<context>
    <name>guidesteps</name>
    <message>
        <source>To use themes without any delays in launching the app, Apple&apos;s Shortcuts app is required due to limitations in iOS</source>
        <translation>Damit Themes ohne Verzögerung beim Öffnen der App funktionieren, wird wegen Einschränkungen in iOS Apples App „Kurzbefehle“ benötigt</translation>
    </message>
    <message>
        <source>Save app icons using the button below, then open the Shortcuts app</source>
        <translation>Sichere die App-Symbole mit der Taste unten und öffne dann die App „Kurzbefehle“</translation>
    </message>
    <message>
        <source>Tap the plus button in the top right corner to create a new shortcut</source>
        <translation>Tippe oben rechts auf das Pluszeichen, um einen neuen Kurzbefehl zu erstellen</translation>
    </message>
    <message>
        <source>Tap the plus button in the top right corner to create a new shortcut, then tap &quot;Add Action&quot;</source>
        <translation>Tippe oben rechts auf das Pluszeichen, um einen neuen Kurzbefehl zu erstellen, und tippe dann auf „Aktion hinzufügen“</translation>
    </message>
    <message>
        <source>Select the &quot;Controls&quot; tab and scroll down to &quot;Navigation&quot;</source>
        <translation>Wähle den Tab „Steuerung“ und scrolle nach unten zu „Navigation“</translation>
    </message>
    <message>
        <source>Select the &quot;Scripting&quot; tab</source>
        <translation>Wähle den Tab „Skripting“</translation>
    </message>
    <message>
        <source>Select &quot;Scripting&quot; under the categories tab</source>
        <translation>Wähle unter den Kategorien „Skripting“</translation>
    </message>
    <message>
        <source>Select &quot;Open App.&quot; Then tap &quot;App&quot; and choose an app to theme</source>
        <translation>Wähle „App öffnen“. Tippe dann auf „App“ und wähle eine App für das Theme</translation>
    </message>
    <message>
        <source>Tap the share icon in the top right, then select &quot;Add to Home Screen&quot;</source>
        <translation>Tippe oben rechts auf das Teilen-Symbol und wähle dann „Zum Home-Bildschirm“</translation>
    </message>
    <message>
        <source>Tap the share icon in the bottom right, then select &quot;Add to Home Screen&quot;</source>
        <translation>Tippe unten rechts auf das Teilen-Symbol und wähle dann „Zum Home-Bildschirm“</translation>
    </message>
    <message>
        <source>Select the image icon, tap &quot;choose photo&quot;, and select the recently downloaded app icon (You may see some extra lines on the corners, but don&apos;t worry! Those won&apos;t be visible in the applied app icon)</source>
        <translation>Wähle das Bildsymbol, tippe auf „Foto auswählen“ und wähle das eben geladene App-Symbol (an den Ecken siehst du vielleicht ein paar zusätzliche Linien, aber keine Sorge! Im angewendeten App-Symbol sind sie nicht zu sehen)</translation>
    </message>
    <message>
        <source>Select the highlighted icon, tap &quot;choose photo&quot;, and select the recently downloaded app icon</source>
        <translation>Wähle das hervorgehobene Symbol, tippe auf „Foto auswählen“ und wähle das eben geladene App-Symbol</translation>
    </message>
    <message>
        <source>Rename the app as needed, then tap &quot;Add&quot; in the top right corner. When applying themes on iPadOS, you must be using your device in portrait mode during shortcut creation. Otherwise, icons may be distorted due to a bug in iPadOS</source>
        <translation>Benenne die App nach Bedarf um und tippe dann oben rechts auf „Hinzufügen“. Wenn du Themes unter iPadOS anwendest, musst du dein Gerät beim Erstellen des Kurzbefehls im Hochformat verwenden. Sonst können die Symbole wegen eines Fehlers in iPadOS verzerrt werden</translation>
    </message>
    <message>
        <source>Rename the app as needed, then tap &quot;Add&quot; in the top right corner</source>
        <translation>Benenne die App nach Bedarf um und tippe dann oben rechts auf „Hinzufügen“</translation>
    </message>
    <message>
        <source>Repeat this process for any remaining apps, and enjoy your newly customized device :)</source>
        <translation>Wiederhole das für alle übrigen Apps und genieße dein neu gestaltetes Gerät :)</translation>
    </message>
</context>
<context>
    <name>DesktopApplyController</name>
    <message>
        <source>The original icons of %1 are back.</source>
        <translation>Die ursprünglichen Symbole von %1 sind zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n app(s) themed with &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n App mit „%1“ gestaltet.</numerusform>
            <numerusform>%n Apps mit „%1“ gestaltet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app(s) themed with &quot;%1&quot; on %2.</source>
        <translation>
            <numerusform>%n App mit „%1“ auf %2 gestaltet.</numerusform>
            <numerusform>%n Apps mit „%1“ auf %2 gestaltet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not themed, %1: %2</source>
        <translation>Nicht gestaltet, %1: %2</translation>
    </message>
</context>
</TS>
